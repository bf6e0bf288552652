/*
 * Flies a rocket in a straight line until its distance to the target grows, then explodes it where
 * it is. RocketSetup must come before the first frame of each flight, since it fixes the step and
 * resets the distance. After the blast the rocket waits unseen, held still by _exploded, until it
 * returns to its pool and the flag is cleared.
 */
#include "game/battle/units/infantry/troop_rocket.h"

#include "engine/render/renderer.h"
#include "game/battle/units/damageable.h"

namespace Enemy::Nav_AI {
namespace {
constexpr float ExplosionVolume = 1.3f;
constexpr int32_t MostHitByAllyRocket = 3;
}  // namespace

DEFINE_TYPE(TroopRocket) {
    FIELD(rocketType);
    FIELD(troopDamage);
}

void TroopRocket::RocketSetup(Vec3 target, float speed, bool targetIsPlayer, bool isFake, int32_t troopDamageOverride,
                              int32_t playerDamageOverride) {
    if (isFake) {
        // An enemy rocket's strike kills outright and never reads troopDamage, so for it the
        // radius is what counts.
        damageRadius = 0;
        troopDamage = 0;
    }
    if (troopDamageOverride > 0) troopDamage = troopDamageOverride;
    if (playerDamageOverride > 0) playerDamage = playerDamageOverride;
    // Infinity keeps the first frame from comparing with the distance left over from an earlier
    // flight.
    _distanceLeftLastFrame = std::numeric_limits<float>::infinity();
    _targetPos = target;
    _step = (target - Node()->Position()).Normalized() * speed;
    _targetIsPlayer = targetIsPlayer;
    Node()->LookAt(target);
}

void TroopRocket::OnFrame() {
    if (_exploded) return;
    const float distanceLeft = Distance(Node()->Position(), _targetPos);
    // With steps of 0.6, distances run 1.0, 0.4, 0.2 (already past), 0.8: the last one is greater,
    // so the rocket explodes 0.8 beyond the target.
    if (distanceLeft > _distanceLeftLastFrame) {
        Log::Info("{}  {}", distanceLeft, _distanceLeftLastFrame);
        return Explode();
    }
    _distanceLeftLastFrame = distanceLeft;
    Node()->Translate(_step * Time::Delta(), Space::World);
}

void TroopRocket::Explode() {
    _exploded = true;
    ShowExplosion(ExplosionVolume);
    Get<Renderer>()->SetEnabled(false);
    CallAfter(LingerSeconds, &TroopRocket::DisableRocket);
    // Tested first, so an ally's rocket strikes around itself whatever _targetIsPlayer says.
    if (rocketType == RocketType::Ally) {
        StrikeAround(Node(), damageRadius, MostHitByAllyRocket, [this](Damageable& target) {
            target.TakeDamage(static_cast<float>(troopDamage), DamageSource::AllyRocketeer, DamageType::None);
        });
    } else if (_targetIsPlayer) {
        HurtPlayer();
    } else {
        StrikeAround(Node(), damageRadius, 1,
                     [](Damageable& target) { target.InstaDeath(DamageSource::EnemyRocketeer); });
    }
}

void TroopRocket::DisableRocket() {
    Get<Utilities::PoolObject>()->GoToPool();
    // RocketSetup doesn't touch the renderer, so it has to be turned on again here for the next
    // flight.
    Get<Renderer>()->SetEnabled(true);
}

}  // namespace Enemy::Nav_AI
