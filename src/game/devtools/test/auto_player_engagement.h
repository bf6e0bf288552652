#pragma once

#include "engine/base/rotation.h"
#include "engine/scene/component.h"

class EnemyDamageable;

namespace Player {

class PlayerController;

/// What both automatic players do in a battle: turn the gun onto the nearest enemy and fire at it in pulses, and move
/// on to the next enemy after a kill or a second of firing.
class AutoPlayerEngagement : public Component {
    DECLARE_TYPE(AutoPlayerEngagement, Component);

public:
    void StartObservingClosestEnemy(Vec3 point);
    void RotateTo(Vec3 point);
    void Rotate();
    void ShootAtEnemy();
    void ChangeTarget();
    virtual void ObservedEnemyDied();
    void StartObservingInvoker();

protected:
    /// One frame: aim at the enemy, and fire once on target.
    void Engage();
    virtual bool HasPlayerController() const { return true; }
    /// The point from which the aim is taken.
    virtual Vec3 Origin() const = 0;
    /// Above the enemy's feet, where the aim goes.
    virtual Vec3 AimOffset() const = 0;
    /// Squared degrees between the gun's and the aim's angles that count as on target.
    virtual float OnTargetThreshold() const = 0;
    /// Forgets the enemy, and stops aiming at it.
    void DropEnemy();

    float rotateSpeed = 360;
    float delayAfterKill = 0.5f;
    Ref<PlayerController> _pc;
    Ref<SceneNode> _curWeapon, _curEnemy;
    Rotation _targetQuaternion;
    bool _lookingAtEnemy = false;

private:
    Routine WaitingForEnemy();
    /// The enemy's position, or where it was last seen.
    Vec3 EnemyPosition() const;

    Ref<EnemyDamageable> _observed;
    Vec3 _lastEnemyPosition;
    RoutineHandle _waiting;
};

}  // namespace Player
