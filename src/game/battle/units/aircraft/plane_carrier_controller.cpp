/*
 * Flies a transport plane along a route whose nodes can order it to drop its soldiers one by one.
 * Each soldier is spawned with a parachute and given a landing point on the nearest field. A death
 * stops the drops, moves the plane to the nearest crash route and speeds it up by steps. The
 * flight ends below the ground level, shortly after touching scenery, or where the route ends, and
 * each way registers the death before going to the pool.
 */
#include "game/battle/units/aircraft/plane_carrier_controller.h"

#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/units/aircraft/crash.h"
#include "game/battle/units/aircraft/plane_carrier_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/regions/parachute_mover.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {

using Utilities::ObjectPooler;

namespace {
constexpr float MomentumInterval = 0.5f;
constexpr float ContactFuse = 1.5f;
}  // namespace

DEFINE_TYPE(PlaneCarrierController) {
    FIELD(GroundAltitude);
    FIELD(explosionTemplate).Required();
    FIELD(blackSmoke).Required();
    FIELD(crashingMomentum);
    FIELD(soldierTemplate).Required();
    FIELD(soldierSpawnPos).Required();
    FIELD(soldierCount);
    FIELD(secondsBetweenSoldiers);
    FIELD(normalSpeed);
    FIELD(parachuteTemplate).Required();
    FIELD(parachuteOffset);
    FIELD(verticalSpeed);
    FIELD(unfreezeSoldierDelay);
    FIELD(parachuteDisableDelay);
}

void PlaneCarrierController::OnCreate() {
    RouteBasedEnemyController::OnCreate();
    SetRoute(currentRoute);
    PoolEnable();
}

// Puts the speed back to normalSpeed, which the steps of a crash raise.
void PlaneCarrierController::PoolEnable() {
    RouteBasedEnemyController::PoolEnable();
    ChangeSpeed(normalSpeed);
}

void PlaneCarrierController::OnPoolSpawn() {
    EnableRrm();
    _soldiersOnBoard = soldierCount;
    DeathCounted = false;
    Get<EnemyHpController>()->EnemyDiedWithSource.Subscribe(this, &PlaneCarrierController::OnDeath);
}

// Momentum steps, the fuse and the tween would otherwise run on into the next flight.
void PlaneCarrierController::OnGoToPool() {
    CancelAllCalls();
    _noseDown.Kill();
    Get<EnemyHpController>()->EnemyDiedWithSource.Unsubscribe(this);
}

void PlaneCarrierController::ChangeSpeed(float speed) {
    if (_rmm) _rmm->MoveSpeed = speed;
}

void PlaneCarrierController::EnableRrm() { _rrm->SetEnabled(true); }

void PlaneCarrierController::OnFrame() {
    CheckRoute();
    // Comes before the route test and returns, so that a plane below the ground explodes even with
    // no route left, and goes to the pool once.
    if (Node()->Position().y < GroundAltitude) return DestroyPlane();
    // It cannot hang in the air where its route ends.
    if (!currentRoute) {
        RegisterDeath();
        Get<Utilities::PoolObject>()->GoToPool();
    }
}

void PlaneCarrierController::ObeyNode(Route& node) {
    if (const auto command = node.Get<PlaneCarrierCommand>()) command->ApplyCommand(Node());
}

// The wait comes before each jump, the first included: three soldiers at 0.5 seconds leave 0.5, 1
// and 1.5 seconds after the order.
Routine PlaneCarrierController::DropSoldiers() {
    while (_soldiersOnBoard > 0) {
        co_await Seconds(secondsBetweenSoldiers);
        --_soldiersOnBoard;
        SpawnParatrooper();
    }
}

// The field is chosen anew for each soldier, so one drop can spread over several fields as the
// plane moves on.
void PlaneCarrierController::SpawnParatrooper() {
    const Ref<SceneNode> field = PlaneCarrierManager::Instance()->ClosestLandingRoute(Node()->Position());
    const Ref<SceneNode> soldier = ObjectPooler::Instance()->Spawn(soldierTemplate, soldierSpawnPos->Position(),
                                                                   Rotation::Look(Node()->Forward()));
    AddParachuteToSoldier(soldier, field->Get<Route>()->RequestPoint());
}

void PlaneCarrierController::AddParachuteToSoldier(Ref<SceneNode> soldierTransform, Vec3 landingPoint) {
    const Ref<SceneNode> parachute =
        ObjectPooler::Instance()->Spawn(parachuteTemplate, Vec3::Zero, Rotation::Identity, soldierTransform);
    parachute->SetName("New Parachute");
    parachute->SetLocalScale(parachuteTemplate.Root()->LocalScale());
    // The offset is added as it stands, not turned with the soldier.
    parachute->SetPosition(soldierTransform->Position() + parachuteOffset);

    const Ref<ParachuteMover> mover = ParachuteMover::Of(soldierTransform);
    mover->Parachute = parachute;
    mover->LandingPoint = landingPoint;
    mover->VerticalSpeed = verticalSpeed;
    mover->UnfreezeSoldierDelay = unfreezeSoldierDelay;
    mover->ParachuteDisableDelay = parachuteDisableDelay;
}

void PlaneCarrierController::OnDeath() {
    RegisterDeath();
    CrashToGround();
}

// Charges the goal with the soldiers still aboard: of 10 with 4 dropped, -6 is passed. Those who
// have jumped are left out.
void PlaneCarrierController::RegisterDeath() {
    if (std::exchange(DeathCounted, true)) return;
    GoalSystem::GoalManager::Instance()->ChangeValueGoal(GoalSystem::GoalNames::SoldierKilled,
                                                         static_cast<float>(-_soldiersOnBoard));
}

// StopAllRoutines ends the drop, so that soldiers already counted as lost cannot still jump. _rrm
// goes off before the nose is tweened down, and EnableRrm turns it on again at the next spawn.
void PlaneCarrierController::CrashToGround() {
    StopAllRoutines();
    blackSmoke->Play();
    _rrm->SetEnabled(false);
    SetRoute(PlaneCarrierManager::Instance()->ClosestCrashingRoute(Node()->Position()));
    UpdateTargets();
    CallAfter(Crash::NoseDownDelay, &PlaneCarrierController::LockPlaneControls);
    // The first step has no delay: from 20 with a momentum of 3, the speed is 23 at once and 26
    // half a second later.
    CallEvery(0, MomentumInterval, &PlaneCarrierController::AddSpeedByMomentum);
}

void PlaneCarrierController::LockPlaneControls() { _noseDown = Crash::NoseDown(Node(), NoseDownRotation); }

void PlaneCarrierController::AddSpeedByMomentum() {
    if (IsRunning()) ChangeSpeed(_rmm->MoveSpeed + crashingMomentum);
}

void PlaneCarrierController::OnContact(Ref<Collider> other) {
    if (!Crash::IsScenery(other) || std::exchange(Collided, true)) return;
    CallAfter(ContactFuse, &PlaneCarrierController::DestroyPlane);
}

void PlaneCarrierController::DestroyPlane() {
    blackSmoke->Stop();
    RegisterDeath();
    ObjectPooler::Instance()->Spawn(explosionTemplate, Node()->Position());
    Get<Utilities::PoolObject>()->GoToPool();
}

}  // namespace Enemy::Nav_AI
