/*
 * Turns the settings of a route node into calls on the tank that arrives: speed, stop, turret turn
 * and attack take effect at once, while the shot and the trigger event wait for their delays.
 */
#include "game/battle/units/vehicles/tank_command.h"

#include "game/battle/units/vehicles/tank_controller.h"

DEFINE_TYPE(TankCommand) {
    FIELD(changeSpeed);
    FIELD(movementSpeed);
    FIELD(stophere);
    FIELD(isAttackPosition);
    FIELD(isFakeAttackPosition);
    FIELD(triggerDelay);
    FIELD(oneTimeTrigger);
    FIELD(turnPosition);
    FIELD(turnTime);
    FIELD(shoot);
}

void TankCommand::ApplyCommand(Ref<SceneNode> commanded) {
    const auto tank = commanded->Get<TankController>();
    if (!tank) return;
    // TankShoot takes no argument, so it finds its tank through this field.
    _tc = tank;
    if (changeSpeed) tank->ChangeSpeed(movementSpeed);
    // TurnTurret below gets the same turnTime, so the shot falls due as the turn ends.
    if (shoot) CallAfter(turnTime, &TankCommand::TankShoot);
    // The flag goes up at once, not after the delay, so a second tank arriving in between does not
    // raise the event again.
    if (!std::exchange(_isTriggered, true)) CallAfter(triggerDelay, &TankCommand::InvokeEvents);
    if (stophere) tank->StopMovement();
    if (turnPosition) tank->TurnTurret(turnPosition->Position(), turnTime);
    if (isAttackPosition) {
        tank->ReachedAttackPosition();
    } else if (isFakeAttackPosition) {
        tank->ReachedFakeAttackPosition();
    }
}

void TankCommand::TankShoot() {
    // The tank may have been destroyed while its turret turned.
    if (_tc->IsRunning()) _tc->FireCannon(turnPosition->Position(), false);
}
