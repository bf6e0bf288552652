/*
 * Runs a landing boat from the pool to the shore or to the bottom. A command on a route node calls
 * Deploy, which makes the boat immune and starts the landing. BlowUp takes the other path: it
 * hurts the soldiers, sinks the boat and hides the hull some seconds later. Both leave state
 * behind that OnPoolSpawn has to undo before the boat is used again.
 */
#include "game/battle/units/vehicles/water_carrier_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/vehicles/water_carrier_command.h"
#include "game/core/pools/object_pooler.h"
#include "game/progression/tutorials/beach_tutorial_controller.h"

namespace {
constexpr float DrowningDamage = 10000;
constexpr float SinkDepth = 10;
constexpr float SinkSpeed = 0.6f;
constexpr float SinkSeconds = 8;
}  // namespace

DEFINE_TYPE(WaterCarrierController) {
    FIELD(blowUpFx).Required();
    FIELD(carrierRenderers);
}

void WaterCarrierController::OnPoolSpawn() {
    SoldierCarrier::OnPoolSpawn();
    // A boat reused within eight seconds of sinking would otherwise lose its soldiers and its hull
    // to the call that BlowUp left pending.
    CancelCall(&WaterCarrierController::DisableObject);
    Get<Damageable>()->EndImmune();
    ShowHull(true);
}

void WaterCarrierController::PoolEnable() {
    SoldierCarrier::PoolEnable();
    // The tutorial is optional; without one in the scene the boat is simply not listed.
    if (const auto tutorial = Scenes::Find<BeachTutorialController>()) tutorial->carriers.push_back(this);
}

void WaterCarrierController::ObeyNode(Route& node) {
    if (const auto command = node.Get<WaterCarrierCommand>()) command->ApplyCommand(Node());
}

void WaterCarrierController::Deploy(Ref<SceneNode> navPos) {
    const auto health = Get<Damageable>();
    health->CloseHpBar();
    // Lasts until OnPoolSpawn ends it, so the boat cannot be damaged during the landing or
    // afterwards.
    health->BecomeImmune(Damageable::UntilEnded);
    StartRoutine(Land(navPos));
}

Routine WaterCarrierController::Land(Ref<SceneNode> navPos) {
    StopMovement();
    _anim->SetTrigger("open");
    co_await WaitToOpen();
    co_await LetSoldiersOff(navPos->Position());
}

void WaterCarrierController::BlowUp() {
    // Done while the soldiers still belong to the boat; DisableObject lets go of them later.
    _currentSoldiers.Hurt(DrowningDamage, DamageSource::Player);
    Utilities::ObjectPooler::Instance()->Spawn(blowUpFx, Node()->Position(), blowUpFx.Root()->LocalRotation());
    SetRoute({});
    _rmm->Sink(SinkDepth, SinkSpeed);
    CallAfter(SinkSeconds, &WaterCarrierController::DisableObject);
}

void WaterCarrierController::DisableObject() {
    _currentSoldiers.UnAdoptSoldiers();
    _rmm->StopMovement();
    // Only the listed renderers are switched off, and the node itself stays.
    ShowHull(false);
}

void WaterCarrierController::ShowHull(bool shown) {
    for (const auto& renderer : carrierRenderers) renderer->SetEnabled(shown);
}

void WaterCarrierController::TeleportSecondsForward(float seconds) {
    // The travel of one second towards the target, used both for the jump and for the overshoot
    // test.
    const Vec3 oneSecond = (targetPos - Node()->Position()).Normalized() * _rmm->MoveSpeed;
    const Vec3 ahead = Node()->Position() + oneSecond * seconds;
    // Compares the landing point with the point one second farther on. With the target 10 units
    // away at speed 4, 2 s lands at 8, and 12 is no farther from the target, so the jump stands.
    // After 3 s it would be at 12, and 16 is farther, so the boat is put on the target. The same
    // happens when it falls short by less than half a second's travel.
    const bool overshoots = Distance(ahead + oneSecond, targetPos) > Distance(ahead, targetPos);
    Node()->SetPosition(overshoots ? targetPos : ahead);
}
