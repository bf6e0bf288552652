/*
 * Passes a route node's orders to an arriving boat, and works out where on the approach a boat
 * must start to arrive after a given delay.
 */
#include "game/battle/units/vehicles/water_carrier_command.h"

#include "game/battle/units/routes/route.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"

DEFINE_TYPE(WaterCarrierCommand) {
    FIELD(movementSpeed);
    FIELD(roadStart);
    FIELD(NavPoint);
    FIELD(returnRoute);
    FIELD(deployHere);
    FIELD(returnToPool);
}

void WaterCarrierCommand::ApplyCommand(Ref<SceneNode> commanded) {
    const auto boat = commanded->Get<WaterCarrierController>();
    if (!boat) return;
    boat->ChangeSpeed(movementSpeed);
    if (deployHere) {
        boat->Deploy(NavPoint);
        // Land does not read the return route, so setting it after Deploy is no problem.
        boat->SetReturnRoute(returnRoute);
    }
    if (returnToPool) boat->Withdraw();
}

Vec3 WaterCarrierCommand::CalculateShipPointForDelay(float delay, float shipSpeed) const {
    const Vec3 here = Node()->Position();
    // Goes back from the node towards roadStart in a straight line: 3 s at speed 4 gives a point
    // 12 units out. Nothing stops it at roadStart, so a long delay can lie beyond.
    return here + (roadStart->Position() - here).Normalized() * (delay * shipSpeed);
}
