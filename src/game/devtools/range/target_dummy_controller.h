#pragma once

#include "engine/scene/component.h"

class Animator;
class TargetDummyDamageable;

/// One target of the range, which rises, perhaps walks its round, and stays up until it is shot down.
class TargetDummyController : public Component {
    DECLARE_TYPE(TargetDummyController, Component);

public:
    /// Stays up until shot down or the visit ends, whatever the duration.
    void ActivateDummy(float duration);
    void DeactivateDummy();
    void TookDamage();
    void Died();

    bool IsStaticDummy() const { return isStaticDummy; }

    bool IsActive = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Of the stand, and of the figure on it.
    Ref<Animator> anim, animBody;
    bool isStaticDummy = false;
    std::vector<Ref<SceneNode>> pointList;
    Vec2 moveSpeedRange{1, 2};

    size_t i = 0;
    /// Where a walker fell, and rises again.
    Vec3 _deadPosition;
    float randomMoveSpeed = 0;
    Ref<TargetDummyDamageable> damageable;
};
