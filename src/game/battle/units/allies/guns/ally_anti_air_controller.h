#pragma once

#include "game/battle/units/allies/guns/gunnery.h"
#include "game/battle/units/damageable.h"

class AudioSource;
class AxisLimitedRotationModule;
class ParticleSystem;
class SoundClip;

/// An allied anti-aircraft gun: it throws flak at the nearest enemy, and counts as an ally until it is destroyed.
class AllyAntiAirController : public Damageable {
    DECLARE_TYPE(AllyAntiAirController, Damageable);

public:
    Ref<SceneNode> CurEnemy() const { return _curEnemy; }
    void Explode();

private:
    void OnStart() override;
    void OnFrame() override;
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;

    void StartObservingClosestEnemy();
    void ObservedEnemyDied();
    Routine WaitingForEnemy();
    Routine WaitingRoutine();
    void ShootAtEnemy();
    static Vec3 GenerateRandomXzMargin();

    Vec2 waitIntervalMinMax;
    /// A target must be nearer than this when it is picked.
    float minimumShootableRange = 0;
    Ref<ParticleSystem> muzzleFlash;
    Template bulletTemplate;
    Vec2 xAngleSpread;
    Vec2 yAngleSpread;
    float rotateSpeed = 0;
    std::shared_ptr<SoundClip> shootSound;
    Ref<AudioSource> soundSource;
    Ref<AxisLimitedRotationModule> gunHead;
    Ref<AxisLimitedRotationModule> gunBody;
    std::vector<Ref<SceneNode>> activateOnExplosion;

    Ref<SceneNode> _curEnemy;
    Gunnery::FiringClock _clock;
    bool _waiting = false;
    int32_t _currentDamage = 0;
    float _currentFireRate = 0;
};
