/*
 * Drives the player's motorcycle from route node to route node on top of ForceDrivenVehicle.
 * UpdateTargets hands targetPos to the turning and force modules, ObeyNode carries out what a node
 * orders, and each frame ends with the lean, which follows the sideways velocity.
 */
#include "game/battle/player/rides/player_motor_cycle.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_force_movement_module.h"
#include "game/battle/units/routes/route_trigger.h"

namespace {
constexpr float RollingStartSpeed = 10;
constexpr float WreckBraking = 3;
}  // namespace

DEFINE_TYPE(PlayerMotorCycle) {
    FIELD(leanGroup).Required();
    FIELD(leanMultiplier);
    FIELD(leanAngleLimit);
    OPERATION(SetSpeedMultiplier);
    OPERATION(Explode);
    OPERATION(PrepareTruck);
}

void PlayerMotorCycle::OnCreate() {
    ForceDrivenVehicle::OnCreate();
    // Kept as the fixed base for multipliers, so they do not compound: 0.5 ordered twice still
    // means half speed.
    _defaultMaxSpeed = _rfmm->maxSpeed;
}

void PlayerMotorCycle::OnPoolSpawn() {
    UpdateTargets();
    _rb->velocity = Node()->Forward() * RollingStartSpeed;
}

void PlayerMotorCycle::PrepareTruck(Ref<Route> route) {
    SetRoute(route);
    // The route is set first, so the motorcycle is not enabled without one.
    PoolEnable();
}

void PlayerMotorCycle::OnFrame() {
    KeepUpright();
    ForceDrivenVehicle::OnFrame();
    Lean();
}

void PlayerMotorCycle::SetRoute(Ref<Route> route) {
    ForceDrivenVehicle::SetRoute(route);
    if (route && _oldRoute) targetPos = route->Node()->Position();
}

void PlayerMotorCycle::UpdateTargets() {
    if (currentRoute) {
        _alrm->TurnTowardsWithSpeed(targetPos, rotateSpeed);
        _rfmm->target = targetPos;
    }
    SteerWheels();
}

// The command comes before the trigger, so a trigger finds the new speed already ordered.
void PlayerMotorCycle::ObeyNode(Route& node) {
    ForceDrivenVehicle::ObeyNode(node);
    if (const auto command = node.Get<PlayerMotorcycleCommand>()) command->ApplyCommand(Node());
    if (const auto trigger = node.Get<ARouteTrigger>()) trigger->OnRouteTrigger(this);
}

Ref<Route> PlayerMotorCycle::DecideRoute(const std::vector<Ref<Route>>& routes) { return Random::Pick(routes); }

// Each frame goes half of the way to the wanted angle, which is capped at the limit and opposite
// in sign to the slide. With a slide of 2, a multiplier of 5 and a limit of 30, the lean goes 0,
// -5, -7.5 and on towards -10.
void PlayerMotorCycle::Lean() {
    const float sideways = leanGroup->DirectionToLocal(_rb->velocity).x;
    lastLean = (lastLean - Clamp(sideways * leanMultiplier, -leanAngleLimit, leanAngleLimit)) / 2;
    leanGroup->SetEulerAngles(leanGroup->EulerAngles().WithZ(lastLean));
}

// It has none of the movers that the base would pause, so it brakes instead.
void PlayerMotorCycle::StopMovement() { StartSlowDown(1); }

// Goes back to the full default speed, dropping any multiplier that a node had set.
void PlayerMotorCycle::StartMovement() {
    _rfmm->SetEnabled(true);
    _isSlowingDown = false;
    _rb->isKinematic = false;
    ChangeSpeed(_defaultMaxSpeed);
}

void PlayerMotorCycle::Explode() {
    _rb->velocity /= WreckBraking;
    StartSlowDown(WreckBraking);
}

DEFINE_TYPE(PlayerMotorcycleCommand) {
    FIELD(newSpeedMultiplier);
    FIELD(stop);
    FIELD(stopSpeed);
    FIELD(activateSection);
    FIELD(section);
}

void PlayerMotorcycleCommand::ApplyCommand(Ref<SceneNode> commanded) const {
    const auto cycle = commanded->Get<PlayerMotorCycle>();
    if (!cycle) return;
    // Applied even by a node that only stops or activates a section; the default of 1 then
    // restores the top speed.
    cycle->SetSpeedMultiplier(newSpeedMultiplier);
    if (stop) cycle->StartSlowDown(stopSpeed);
    if (activateSection) MotorcycleManager::Instance()->ActivatePointsWithSection(section);
}
