#pragma once

#include "game/battle/units/allies/guns/gunnery.h"

class EnemyHpController;

/// The base of the allied machine guns: they fire tracers in bursts, and every so many shots one that counts.
class AlliedMachineGun : public Component {
    DECLARE_TYPE(AlliedMachineGun, Component);

public:
    /// A few seconds later the bunker blows up and the gun is gone.
    void Die();
    void StopBrowning();

protected:
    AlliedMachineGun() = default;
    void OnFrame() override;

    /// By default the enemy nearest to the point, riflemen first.
    virtual Ref<SceneNode> FindTarget(Vec3 point) const;
    /// What tells of the target's death; empty for a boss.
    virtual Ref<EnemyHpController> HealthOfTarget() const;
    virtual bool IsInRange() const { return true; }
    /// By default the target dies a second later.
    virtual void OnAimedShot();
    virtual void KillTarget();
    /// The seconds of the next burst, and of the pause after it.
    virtual Vec2 NextRhythm() const;
    /// Every so many shots one is aimed at the target.
    virtual int32_t ShotsForEnemyDeath() const { return shotsForEnemyDeath; }
    /// Turns to the enemy nearest to the present target.
    void MoveOn();
    float DistanceToTarget() const { return Distance(Node()->Position(), _curEnemy->Position()); }

    Ref<SceneNode> _curEnemy;

private:
    void OnStart() override;
    void StartObservingClosestEnemy(Vec3 point);
    Routine WaitingForEnemy();
    Routine WaitingRoutine();
    void Rotate();
    void ShootAtEnemy();
    void ExplodeBunker();
    void DeactivateBrowning();

    Ref<SceneNode> muzzleFlash;
    Template bulletTemplate;
    Vec2 xAngleSpread;
    Vec2 yAngleSpread;
    int32_t shotsForEnemyDeath = 5;
    float ShotsPerSecond = 1;
    float rotateSpeed = 0;
    Ref<SceneNode> bunker;
    bool canKill = true;
    Binding<> Fired;

    Gunnery::FiringClock _clock;
    bool _lookingAtEnemy = false;
    int32_t _shotsMade = 0;
    bool _waiting = false;
};
