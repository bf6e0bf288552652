#pragma once

#include "game/battle/units/damage_kinds.h"
#include "game/battle/units/difficulty/difficulties.h"
#include "game/core/singleton.h"

class EnemyHpController;
class ParticleSystem;
class Timeline;

namespace Enemy {

struct ZeppelinTurretDifficultyProfile {
    DECLARE_RECORD(ZeppelinTurretDifficultyProfile);

    Difficulties difficultyLevel = Difficulties::Normal;
    int32_t ZeppelinTurretDamage = 60;
    /// Rounds a minute.
    float ZeppelinTurretFirerate = 800;
};

/// The airship of the last battle: it ties its timelines to the battle's course, and tunes its turrets.
class ZeppelinBossController : public Singleton<ZeppelinBossController> {
    DECLARE_TYPE(ZeppelinBossController, Singleton<ZeppelinBossController>);

public:
    // The first two keep their first answer for the rest of the battle.
    int32_t CurrentZeppelinTurretDamage();
    float CurrentZeppelinTurretShootInterval();
    float CurrentTurretFirerate() const;

    /// Does nothing once the combat has ended.
    void TakeDamage(int32_t damage, DamageSource source);

    void OnDeath();
    void OnExplosionComplete();
    void OnLevelFailed();
    /// Arriving decides nothing by itself: the flight's timeline says when the level is lost.
    void OnReachDestination() {}
    /// The delay is real time.
    void PlayParticle(Ref<ParticleSystem> particle, float delay);

    Ref<EnemyHpController> hpController;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnIntroStarted();
    void OnIntroStopped();
    /// Null when the difficulty in force has none.
    const ZeppelinTurretDifficultyProfile* Profile() const;

    Ref<Timeline> director;
    Ref<Timeline> deathCinematicDirector;
    std::vector<ZeppelinTurretDifficultyProfile> zeppelinTurretDifficulties;
    int32_t _currentTurretDamage = 0;
    float _currentTurretFireRateInterval = 0;
};

}  // namespace Enemy
