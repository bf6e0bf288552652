#include "game/battle/flow/level_manager.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy {

/// An enemy gun on the ground that sends harmless bursts up at the player's plane.
class EnemyDummyAntiAir : public Component {
    DECLARE_TYPE(EnemyDummyAntiAir, Component);

    static constexpr int32_t BurstLength = 10;
    static constexpr float ShotInterval = 0.5f;
    static constexpr float CooldownSeconds = 10;

    void OnStart() override { StartRoutine(WatchRange()); }
    Vec3 ToPlayer() const { return Managers::LevelManager::Instance()->PlayerPosition() - Node()->Position(); }
    Routine WatchRange();
    Routine Burst();
    void EndCooldown() { _onCooldown = false; }

    Template dummyAABulletTemplate;
    float minimumDistanceToShoot = 100;
    bool _onCooldown = false;
    /// Shared by the bursts, which overlap while the player stays in range.
    int32_t _shotCount = 0;
};

DEFINE_TYPE(EnemyDummyAntiAir) {
    FIELD(dummyAABulletTemplate).Required();
    FIELD(minimumDistanceToShoot);
}

Routine EnemyDummyAntiAir::WatchRange() {
    while (true) {
        if (!_onCooldown && ToPlayer().Length() <= minimumDistanceToShoot) {
            _shotCount = 0;
            StartRoutine(Burst());
        }
        co_await RealSeconds(1);
    }
}

Routine EnemyDummyAntiAir::Burst() {
    while (true) {
        // Real time goes on while the game is paused, and the bullets would pile up at the muzzle.
        if (Time::Scale() > 0) {
            Utilities::ObjectPooler::Instance()->Spawn(dummyAABulletTemplate, Node()->Position(),
                                                       Rotation::Look(ToPlayer()));
        }
        if (++_shotCount > BurstLength) break;
        co_await RealSeconds(ShotInterval);
    }
    _onCooldown = true;
    CallAfter(CooldownSeconds, &EnemyDummyAntiAir::EndCooldown);
}

}  // namespace Enemy
