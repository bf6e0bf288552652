/*
 * Runs a truck that brings soldiers to a drop point and then leaves by another route. A
 * TruckCommand on a route node sets the speed and may start Unload, a coroutine that stops the
 * truck, lets the soldiers off, lingers and puts the truck on its return route. The same command
 * supplies that route.
 */
#include "game/battle/units/vehicles/truck_route_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_restrictions.h"

DEFINE_TYPE(TruckRouteController) { FIELD(jumpRoute).Required(); }

void TruckRouteController::OnCreate() {
    SoldierCarrier::OnCreate();
    SetRoute(currentRoute);
    UpdateTargets();
    ChangeSpeed(normalSpeed);
}

void TruckRouteController::OnPoolSpawn() {
    SoldierCarrier::OnPoolSpawn();
    // Unload clears this flag, and a truck that comes back from the pool may still have it
    // cleared.
    _anim->SetBool("moving", true);
}

void TruckRouteController::PoolEnable() {
    SoldierCarrier::PoolEnable();
    CallAfter(Passengers::CrouchDelay, [this] { _currentSoldiers.CrouchSoldiers(); });
}

void TruckRouteController::ObeyNode(Route& node) {
    if (const auto command = node.Get<TruckCommand>()) command->ApplyCommand(Node());
}

bool TruckRouteController::IsBarred(RouteRestrictions& restrictions) { return restrictions.truckCantEnter; }

Routine TruckRouteController::Unload(Ref<SceneNode> navPos) {
    Log::Info("Deploying");
    StopMovement();
    _anim->SetBool("moving", false);
    co_await WaitToOpen();

    _anim->SetTrigger("open");
    jumpRoute->AddNewRoute(navPos->Get<Route>());
    co_await LetSoldiersOff(navPos->Position());
    // The truck stands for a few random seconds after the soldiers are off, so trucks do not leave
    // in step.
    co_await Seconds(static_cast<float>(Random::Range(3, 6)));

    // Read only now, after the waits, which is why the command may set the return route after
    // calling Deploy.
    SetRoute(_returnRoute);
    UpdateTargets();
    StartMovement();
}

DEFINE_TYPE(TruckCommand) {
    FIELD(movementSpeed);
    FIELD(NavPoint);
    FIELD(returnRoute);
    FIELD(deployHere);
    FIELD(returnToPool);
}

void TruckCommand::ApplyCommand(Ref<SceneNode> commanded) {
    const auto truck = commanded->Get<TruckRouteController>();
    // A node without this component, such as another kind of vehicle on the same route, is
    // ignored.
    if (!truck) return;
    truck->ChangeSpeed(movementSpeed);
    if (deployHere) {
        // NavPoint must be set and carry a Route, since Unload uses both without a check.
        truck->Deploy(NavPoint);
        truck->SetReturnRoute(returnRoute);
    }
    if (returnToPool) truck->Withdraw();
}
