/*
 * Throws one pooled grenade: it is spawned at the summon point and then given its target, flight
 * time and height. When the pool yields nothing, the throw is quietly dropped.
 */
#include "game/battle/units/infantry/grenade_thrower.h"

#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/infantry/troop_grenade.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {
namespace {
constexpr float AimSeconds = 2;
constexpr float SwingSeconds = 0.35f;
constexpr float FlightSeconds = 3;
}  // namespace

DEFINE_TYPE(GrenadeThrower) {
    FIELD(grenade).Required();
    FIELD(grenadeSummonPos).Required();
    FIELD(height);
}

Ref<SceneNode> GrenadeThrower::SummonGrenade() {
    return Utilities::ObjectPooler::Instance()->Spawn(grenade, grenadeSummonPos->Position());
}

void GrenadeThrower::ThrowGrenade(Vec3 target, float time, bool targetIsPlayer) {
    if (const Ref<SceneNode> thrown = SummonGrenade()) {
        thrown->Get<TroopGrenade>()->SetupGrenade(target, time, height, targetIsPlayer);
    }
}

// The grenade leaves 2 + 0.35 = 2.35 seconds after the start, for the point passed in, even if
// whoever stood there has moved on.
Routine GrenadeThrower::WindUpAndThrow(Vec3 target, bool targetIsPlayer) {
    co_await Seconds(AimSeconds);
    Get<TroopAnimationModule>()->Grenade();
    co_await Seconds(SwingSeconds);
    ThrowGrenade(target, FlightSeconds, targetIsPlayer);
}

}  // namespace Enemy::Nav_AI
