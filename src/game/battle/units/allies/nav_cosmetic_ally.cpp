/*
 * Walks background soldiers to a point and returns them to the pool there. NavMove is a single
 * walk that ends in the pool. MoveNonRegion prepares a walk of two legs, whose second leg Arrive
 * starts through NavMove, so both ways end alike. OnFrame watches the distance to
 * `_curTargetPoint` for either. Air shooters also run a routine that halts them on the way to fire
 * upward and then sends them on.
 */
#include "game/battle/units/allies/nav_cosmetic_ally.h"

#include "engine/base/random.h"
#include "game/battle/units/damage_kinds.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route_rotation_module.h"

using Enemy::Nav_AI::MovementModes;

namespace {
constexpr float TurnSpeed = 100;
// Squared, like the distance it is compared with; at 1 the two are the same, so he arrives within
// one unit.
constexpr float ArrivedSquaredDistance = 1;
constexpr float CorpseSeconds = 3;
}  // namespace

DEFINE_TYPE(NavCosmeticAlly) {
    FIELD(cosmeticAllyType);
    FIELD(standingSpeed);
}

void NavCosmeticAlly::OnCreate() {
    _agent = Get<AgentMovementModule>();
    _tam = Get<TroopAnimationModule>();
    _rrm = Get<RouteRotationModule>();
    _rrm->RotateSpeed = TurnSpeed;
}

void NavCosmeticAlly::OnPoolSpawn() {
    _agent->EnableAgent();
    ChangeMovementMode(MovementModes::Stand);
    // A soldier back from the pool still has the flags of his last walk; a leftover
    // `poolAfterReachingTarget` would send him back at his first arrival.
    _useCookedPath = _targetPointReached = poolAfterReachingTarget = false;
    _tam->AimUp(false);
    _tam->SetWalking(cosmeticAllyType == CosmeticAllyTypes::AirShooter);
    if (cosmeticAllyType == CosmeticAllyTypes::BoxCarrier) {
        _tam->CarryRun();
    } else {
        StartRoutine(ShootIntoTheAir());
    }
}

void NavCosmeticAlly::OnGoToPool() {
    _agent->DisableAgent();
    // Arrivals and deaths both go through SendAllyToPool, so a listener cannot tell them apart.
    OnCosmeticAllyGoToPool.Raise();
}

void NavCosmeticAlly::ChangeMovementMode(MovementModes mm) {
    const size_t pose = Enemy::Nav_AI::AllyPoseFor(mm);
    const float speed = std::array{standingSpeed, _crouchedSpeed, _proneSpeed}[pose];
    _agent->ChangeAgentSpeed(speed);
    // The animation gets the same speed as the agent, so his steps keep pace with his movement.
    _tam->SetMovementSpeedMultiplier(speed);
    _tam->SetMovementState(static_cast<int32_t>(pose));
}

void NavCosmeticAlly::NavMove(Vec3 point, bool useCookedPath) {
    _targetPointReached = false;
    _curTargetPoint = point;
    // Marks this walk as his last: the next arrival sends him to the pool.
    poolAfterReachingTarget = true;
    _agent->MoveAgentOnce(point, useCookedPath);
}

// Cooks the path from `point` onward but does not set him moving. SetNextTargetPoint must be
// called before this, since the path is cooked to that point here and now.
void NavCosmeticAlly::MoveNonRegion(Vec3 point) {
    _targetPointReached = false;
    _rrm->ChangeTarget(point);
    _tam->SetWalking(true);
    _curTargetPoint = point;
    _useCookedPath = true;
    _agent->CookPath(point, _nextTargetPoint);
}

Routine NavCosmeticAlly::MoveNonRegionAfter(Vec3 point, float delay) {
    co_await Seconds(delay);
    MoveNonRegion(point);
}

void NavCosmeticAlly::OnFrame() {
    if (_targetPointReached) return;
    if (_agent->IsAgentEnabled()) _agent->FaceNextCorner(*_rrm);
    if (SquaredDistance(Node()->Position(), _curTargetPoint) < ArrivedSquaredDistance) Arrive();
}

void NavCosmeticAlly::Arrive() {
    // Comes first because the second leg ends here. After MoveNonRegion the first arrival finds
    // this false and the cooked path true, so NavMove starts the second leg and sets this flag;
    // the next arrival returns him to the pool.
    if (poolAfterReachingTarget) return SendAllyToPool();
    _targetPointReached = true;
    // NavMove clears `_targetPointReached` again, so the line above must come before it.
    if (std::exchange(_useCookedPath, false)) return NavMove(_nextTargetPoint, true);
    _tam->SetWalking(false);
    _curTargetPoint = {};
    _agent->StopAgent();
}

Routine NavCosmeticAlly::ShootIntoTheAir() {
    // Integer draws leave out the upper bound: the wait is 8 to 21 whole seconds, and the loop
    // below fires 2 to 4 shots.
    co_await Seconds(static_cast<float>(Random::Range(8, 22)));
    _tam->SetWalking(false);
    _agent->StopAgent();
    co_await Seconds(Random::Range(1.0f, 2.0f));
    _tam->AimUp(true);
    for (int32_t shots = Random::Range(2, 5); shots > 0; --shots) {
        co_await Seconds(Random::Range(1.0f, 2.0f));
        _tam->Flash();
        _tam->SpawnTroopBullet({}, true, 0);
        // With the wait before it, a shot takes 2.5 to 3.5 s, so four of them take 10 to 14 s.
        co_await Seconds(1.5f);
    }
    _tam->AimUp(false);
    co_await Seconds(0.5f);
    _tam->SetWalking(true);
    // StopAgent ended his walk, so he has to be sent to the same target again, this time without a
    // cooked path.
    _agent->MoveAgentOnce(_curTargetPoint, false);
}

void NavCosmeticAlly::Died() {
    _tam->Die(DamageType::None);
    // Ends the shooting routine and any delayed walk, which would otherwise set the corpse moving
    // again.
    StopAllRoutines();
    _agent->StopAgent();
    // Makes OnFrame return early, so a corpse near its target does not arrive and vanish before
    // its three seconds are over.
    _targetPointReached = true;
    CallAfter(CorpseSeconds, &NavCosmeticAlly::SendAllyToPool);
}
