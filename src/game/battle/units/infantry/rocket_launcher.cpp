/*
 * Takes a rocket from the pool at the spawn point, turned as the launcher is, and hands it its
 * target, speed and damage. From then on TroopRocket flies and explodes by itself, and the
 * launcher keeps no hold on it.
 */
#include "game/battle/units/infantry/rocket_launcher.h"

#include "game/battle/units/infantry/troop_rocket.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {
namespace {
constexpr float AimAbovePlayer = 0.2f;
constexpr float AimAboveGround = 1.5f;
}  // namespace

DEFINE_TYPE(RocketLauncher) {
    FIELD(rocketTemplate).Required();
    FIELD(rocketSpawnPos).Required();
    FIELD(rocketSpeed);
    FIELD(TroopDamage);
    FIELD(PlayerDamage);
}

Ref<SceneNode> RocketLauncher::SummonRocket() {
    return Utilities::ObjectPooler::Instance()->Spawn(rocketTemplate, rocketSpawnPos->Position(),
                                                      Node()->WorldRotation());
}

void RocketLauncher::LaunchRocket(Vec3 targetPos, bool targetIsPlayer, bool fakeRocket) {
    const Ref<SceneNode> rocket = SummonRocket();
    if (!rocket) return;
    // The raise is added to the given point: a ground target at height 0 is aimed at 1.5, a player
    // at height 1 at 1.2.
    rocket->Get<TroopRocket>()->RocketSetup(targetPos + Vec3::Up * (targetIsPlayer ? AimAbovePlayer : AimAboveGround),
                                            rocketSpeed, targetIsPlayer, fakeRocket && !targetIsPlayer, TroopDamage,
                                            PlayerDamage);
}

}  // namespace Enemy::Nav_AI
