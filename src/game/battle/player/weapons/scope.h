#pragma once

#include "engine/scene/component.h"

class Image;
class Material;
class Picture;
class Renderer;

namespace Player::WeaponSystem {

/// Paints a rifle's scope by the rifle's upgrade level.
class Scope : public Component {
    DECLARE_TYPE(Scope, Component);

public:
    void SetScopeVariables(int32_t currentWeaponLevel) { SetScopeMaterial(currentWeaponLevel); }

private:
    void SetScopeMaterial(int32_t level);

    std::vector<Ref<Renderer>> subObjectsToPaint;
    std::vector<std::shared_ptr<Material>> materialsList;
};

/// The reticle of the view through a scope, chosen by the gun's grade.
class ScopeView : public Component {
    DECLARE_TYPE(ScopeView, Component);

public:
    void SetReticleByTier(int32_t grade);

private:
    void OnCreate() override;

    Ref<Image> reticleSprite;
    std::vector<std::shared_ptr<Picture>> reticlesByLevelList;
    std::shared_ptr<Picture> defaultReticle;
};

}  // namespace Player::WeaponSystem
