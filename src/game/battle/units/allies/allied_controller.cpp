/*
 * Walks an allied soldier from route to route until he reaches one with an AlliedRestriction, then
 * keeps him rising from cover to fire. StartMoving sets the movement and rotation modules going,
 * OnFrame notices the arrival, and PassNode chooses where to go next. From the shooting position
 * on, ShootingRoutine sets _alliedState, which also decides when a soldier marked by WillDie
 * falls. Die ends the routine and the walk, frees the position and sends him to the pool after a
 * few seconds.
 */
#include "game/battle/units/allies/allied_controller.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {
constexpr float ArrivalRadius = 0.5f;
constexpr float TurnSpeed = 5;
constexpr float EyeHeight = 1.5f;
constexpr float SwaySpeed = 0.125f;
constexpr float CorpseSeconds = 3;
}  // namespace

DEFINE_TYPE(AlliedRestriction) { FIELD(isFull); }

DEFINE_TYPE(AlliedController) {
    FIELD(isInShootingPosition);
    FIELD(currentRoute).Required();
    FIELD(moveSpeed);
    FIELD(shotsBeforeReload);
    FIELD(coolDownShootMax);
    FIELD(damageValue);
    FIELD(range);
    FIELD(lookRotateInterval);
    OPERATION(StartMoving);
    OPERATION(WillDie);
    OPERATION(SearchEnemy);
    OPERATION(DummyShoot);
    OPERATION(LookAround);
    OPERATION(CoolDownShootTimer);
    OPERATION(CheckReload);
}

void AlliedController::OnCreate() {
    _tam = Get<TroopAnimationModule>();
    _rrm = Get<RouteRotationModule>();
    _rmm = Get<RouteMovementModule>();
    _rmm->StopMovement();
}

void AlliedController::OnStart() {
    // A random first cooldown keeps soldiers who start together from being ready at the same
    // moment.
    currentCoolDownShoot = Random::Range(0.0f, coolDownShootMax);
    SetRoute(currentRoute);
    // The rest is for a soldier placed directly in a shooting position, who never goes through
    // ArrivedShootingPosition.
    if (!isInShootingPosition) return;
    _tam->SetMovementState(TroopAnimationModule::Crouched);
    CallAfter(static_cast<float>(ShootingTrackerSingleton::Instance()->AllyShootingStartDelay()),
              &AlliedController::StartShooting);
}

void AlliedController::OnGoToPool() { _rmm->StartMovement(); }

void AlliedController::StartMoving() {
    // The dead are turned away before the flag changes, and a second call while he walks does
    // nothing.
    if (Get<Damageable>()->IsDead() || std::exchange(_isWalking, true)) return;
    _rrm->SetEnabled(true);
    _rrm->RotateSpeed = TurnSpeed;
    _rmm->StartMovement();
    _rmm->MoveSpeed = moveSpeed;
    _tam->SetMovementState(TroopAnimationModule::Standing);
    _tam->SetWalking(true);
    UpdateTargets();
}

void AlliedController::StopMoving() {
    // The movement module is stopped only if he was walking, while the animation is reset on each
    // call.
    if (std::exchange(_isWalking, false)) _rmm->StopMovement();
    _tam->SetWalking(false);
}

void AlliedController::SetRoute(Ref<Route> route) {
    currentRoute = route;
    // The point is requested once per route and kept, so the arrival check and both modules use
    // the same spot. Without a route it is the place where he stands.
    _targetPos = route ? route->RequestPoint() : Node()->Position();
}

void AlliedController::UpdateTargets() {
    if (!currentRoute) return;
    _rmm->target = _targetPos;
    _rrm->ChangeTarget(_targetPos);
}

void AlliedController::OnFrame() {
    if (_isWalking && !isInShootingPosition && Distance(Node()->Position(), _targetPos) < ArrivalRadius) PassNode();
    // A marked soldier falls only in the Shooting state, which begins after he has stood up and
    // turned to the enemy.
    if (_willDie && _alliedState == AlliedStates::Shooting) Die();
}

void AlliedController::PassNode() {
    // This must look at the route just reached, before SetRoute replaces it.
    if (currentRoute->Get<AlliedRestriction>()) ArrivedShootingPosition();
    const std::vector<Ref<Route>>& next = currentRoute->NextRoutes();
    // DecideRoute is needed only where the way branches.
    if (!next.empty()) SetRoute(next.size() == 1 ? next.front() : DecideRoute(next));
    // DecideRoute returns an empty route when each branch is a position already taken, and then he
    // halts where he is.
    if (next.empty() || !currentRoute) StopMoving();
    // Claims the position he is now heading for, before he gets there, so that the next soldier to
    // reach the branch passes over it.
    MarkPosition(true);
    UpdateTargets();
}

// A free position wins wherever it stands in the list: from a plain route, a full position and a
// free one it returns the third. If that third one were full too, the plain route would be picked.
Ref<Route> AlliedController::DecideRoute(const std::vector<Ref<Route>>& routes) {
    std::vector<Ref<Route>> plain;
    for (const Ref<Route>& route : routes) {
        const Ref<AlliedRestriction> position = route->Get<AlliedRestriction>();
        if (position && !position->isFull) return route;
        if (!position) plain.push_back(route);
    }
    return plain.empty() ? Ref<Route>() : Random::Pick(plain);
}

void AlliedController::MarkPosition(bool full) {
    if (const auto position = currentRoute ? currentRoute->Get<AlliedRestriction>() : nullptr) position->isFull = full;
}

void AlliedController::ArrivedShootingPosition() {
    isInShootingPosition = true;
    _rrm->SetEnabled(true);
    ShootingTrackerSingleton::Instance()->AlliesTransforms().push_back(Node());
    StartShooting();
}

void AlliedController::StartShooting() {
    // Ends a loop that is already running, so that two never drive the same soldier.
    StopShooting();
    _shootingRoutine = StartRoutine(ShootingRoutine());
}

// One round lasts 8.5 to 13.5 seconds: 4 to 8 crouched, 1 to 2 standing, 2 aiming and 1.5 after
// the shot. With no enemy to be found he stays down and waits another 4 to 8.
Routine AlliedController::ShootingRoutine() {
    while (true) {
        _alliedState = AlliedStates::Crouched;
        _tam->SetMovementState(TroopAnimationModule::Crouched);
        co_await Seconds(Random::Range(4.0f, 8.0f));
        const Ref<SceneNode> enemy = ShootingTrackerSingleton::Instance()->RandomEnemy();
        if (!enemy) continue;
        _tam->SetMovementState(TroopAnimationModule::Standing);
        co_await Seconds(Random::Range(1.0f, 2.0f));
        // Tested again because time has passed since the enemy was picked; if it is gone he keeps
        // his facing and still plays the shot.
        if (enemy) _rrm->ChangeTarget(enemy->Position());
        _alliedState = AlliedStates::Shooting;
        co_await Seconds(2);
        _tam->Shoot(false);
        co_await Seconds(1.5f);
    }
}

// WillDie takes him off the tracker's list, and Die clears the mark in the same call, so OnFrame
// does not kill him a second time.
void AlliedController::InstantDie() {
    WillDie();
    Die();
}

void AlliedController::WillDie() {
    // He leaves the list at once, even if he has yet to stand up and fall.
    std::erase(ShootingTrackerSingleton::Instance()->AlliesTransforms(), Node());
    _willDie = true;
}

void AlliedController::Die() {
    _willDie = false;
    // Has to come before the CallAfter below, or it would also drop his return to the pool.
    CancelAllCalls();
    StopShooting();
    StopMoving();
    _tam->Die(DamageType::None);
    // Frees the position for the next soldier; on a plain route this does nothing.
    MarkPosition(false);
    CallAfter(CorpseSeconds, &AlliedController::SendAllyToPool);
}

void AlliedController::SendAllyToPool() {
    Get<Utilities::PoolObject>()->GoToPool();
    Get<Damageable>()->ResetDamagable();
}

void AlliedController::SearchEnemy() {
    // The ray starts 1.5 above his origin and reaches as far as range; a hit on something without
    // Damageable is ignored.
    const auto hit = Physics::Raycast(Node()->Position() + Vec3::Up * EyeHeight, Node()->Forward(), range);
    if (const Ref<Damageable> target = hit ? hit->collider->Get<Damageable>() : nullptr) Shoot(target);
}

void AlliedController::Shoot(Ref<Damageable> target) {
    currentCoolDownShoot = coolDownShootMax;
    _tam->Shoot(false);
    target->TakeDamage(damageValue, DamageSource::AllyRifleman, DamageType::None);
}

void AlliedController::DummyShoot() {
    const auto& enemies = ShootingTrackerSingleton::Instance()->EnemySpecialTransforms();
    if (enemies.empty()) return;
    currentCoolDownShoot = coolDownShootMax;
    Tween::To(RotationOf(Node()), Rotation::Look(Random::Pick(enemies)->Position() - Node()->Position()), 1);
    _tam->Shoot(false);
}

void AlliedController::LookAround() {
    // At 0.125 per second and the default limit of 0.3, the sway takes 2.4 seconds from the middle
    // to one side and 4.8 from side to side.
    currentLookRotate =
        Clamp(currentLookRotate + SwaySpeed * Time::Delta() * _lookDirection, -lookRotateInterval, lookRotateInterval);
    // The exact comparison works because Clamp returns the limit itself once it is reached.
    if (std::abs(currentLookRotate) == lookRotateInterval) _lookDirection = currentLookRotate > 0 ? -1 : 1;
    Rotation swayed = Node()->WorldRotation();
    // This sets a component of the rotation, not an angle, so the result has to be normalised.
    swayed.y = currentLookRotate;
    Node()->SetWorldRotation(swayed.Normalized());
}

void AlliedController::CoolDownShootTimer() {
    // Stopping at exactly zero matters, since CanShoot compares with zero.
    currentCoolDownShoot = std::max(currentCoolDownShoot - Time::Delta(), 0.0f);
}

void AlliedController::CheckReload() {
    // Equality makes the reload start once: with a limit of 5 the fifth shot schedules it, and a
    // sixth before ReloadComplete resets the count schedules nothing.
    if (++_shotsTakenAfterLastReload != shotsBeforeReload) return;
    CallAfter(1.5f, &AlliedController::Reload);
    CallAfter(3.5f, &AlliedController::ReloadComplete);
}

void AlliedController::Reload() { _tam->Reload(); }
