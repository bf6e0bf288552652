#pragma once

#include "engine/scene/component.h"

class Animator;

/// One target of the range, which rises, perhaps walks its round, and stays up until it is shot down.
class TargetDummyController : public Component {
    DECLARE_TYPE(TargetDummyController, Component);

public:
    void ActivateDummy();
    void DeactivateDummy();
    void TookDamage();
    void Died();

    bool IsActive = false;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Of the stand, and of the figure on it.
    Ref<Animator> anim, animBody;
    bool isStaticDummy = false;
    std::vector<Ref<SceneNode>> pointList;
    Vec2 moveSpeedRange{1, 2};

    size_t nextPoint = 0;
    float randomMoveSpeed = 0;
};
