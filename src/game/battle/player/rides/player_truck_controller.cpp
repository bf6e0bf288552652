/*
 * Drives the player's truck and shakes the camera with it. OnCreate sets the starting speed and
 * the timed calls that raise it to normal and keep the motor rattling, while BigShakes adds bumps
 * at random intervals. Route nodes steer it through ObeyNode, and SuddenStop ends the ride.
 */
#include "game/battle/player/rides/player_truck_controller.h"

#include "engine/base/random.h"
#include "engine/render/cameras/camera_shake.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_force_movement_module.h"
#include "game/battle/units/routes/route_restrictions.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/vehicles/attack_truck_controller.h"

namespace Player {

namespace {
constexpr float MotorImpulse = 0.12f;
constexpr float StopImpulse = 0.9f;
constexpr float BumpImpulse = 1;
}  // namespace

DEFINE_TYPE(PlayerTruckController) {
    type.Needs<ImpulseSource>();
    FIELD(startSpeed);
    FIELD(startSpeedDuration);
    FIELD(normalSpeed);
    FIELD(bigShakeDelayRange);
}

void PlayerTruckController::OnCreate() {
    ForceDrivenVehicle::OnCreate();
    ChangeSpeed(startSpeed);
    StartRoutine(BigShakes());
    CallAfter(startSpeedDuration, &PlayerTruckController::SetNormalSpeed);
    CallEvery(1, 1, &PlayerTruckController::ConstantMotorShake);
}

void PlayerTruckController::UpdateTargets() {
    ForceDrivenVehicle::UpdateTargets();
    // With no route the mover keeps its last target.
    if (currentRoute) _rfmm->target = targetPos;
}

void PlayerTruckController::ObeyNode(Route& node) {
    ForceDrivenVehicle::ObeyNode(node);
    if (const auto command = node.Get<PlayerTruckCommand>()) command->ApplyCommand(Node());
}

// Takes out the exits meant for attack trucks, save those whose restrictions prioritize them, and
// lets the base choose among the rest. If all are such exits, the base gets an empty list.
Ref<Route> PlayerTruckController::DecideRoute(const std::vector<Ref<Route>>& routes) {
    std::vector<Ref<Route>> onward = routes;
    std::erase_if(onward, [](Ref<Route> route) {
        const auto restrictions = route->Get<RouteRestrictions>();
        return AttackTruckCommand::IsExitRoute(route) && !(restrictions && restrictions->prioritize);
    });
    return ForceDrivenVehicle::DecideRoute(onward);
}

void PlayerTruckController::ConstantMotorShake() { Get<ImpulseSource>()->GenerateImpulse(MotorImpulse); }

Routine PlayerTruckController::BigShakes() {
    while (true) {
        // Drawn anew for each bump, between x and y of the range.
        co_await Seconds(Random::Range(bigShakeDelayRange.x, bigShakeDelayRange.y));
        Get<ImpulseSource>()->GenerateImpulse(BumpImpulse);
    }
}

void PlayerTruckController::SuddenStop() {
    ChangeSpeed(0);
    // Its mover pushes on whatever the top speed, which would make it creep.
    _rfmm->StopMovement();
    _rrm->SetEnabled(false);
    Get<ImpulseSource>()->GenerateImpulse(StopImpulse);
    // A stop during the starting phase would otherwise be undone when the pending SetNormalSpeed
    // ran, and the motor would go on shaking.
    CancelAllCalls();
}

}  // namespace Player

DEFINE_TYPE(PlayerTruckCommand) {
    FIELD(triggerDelay);
    FIELD(oneTimeTrigger);
}

void PlayerTruckCommand::ApplyCommand(Ref<SceneNode> commanded) {
    // The order of the tests matters: another vehicle fails the first and does not use up the
    // single trigger.
    if (!commanded->Get<Player::PlayerTruckController>() || std::exchange(_isTriggered, true)) return;
    CallAfter(triggerDelay, &PlayerTruckCommand::InvokeEvents);
}
