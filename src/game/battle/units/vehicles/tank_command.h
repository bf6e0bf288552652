/*
 * Declares a component whose fields are set on a route node and read in one go when a tank is
 * handed to ApplyCommand.
 */
#pragma once

#include "engine/scene/component.h"

class TankController;

/// What a route node tells a tank.
class TankCommand : public Component {
    DECLARE_TYPE(TankCommand, Component);

public:
    void ApplyCommand(Ref<SceneNode> commanded);

private:
    void TankShoot();
    void InvokeEvents() { oneTimeTrigger.Raise(); }

    bool changeSpeed = true;
    float movementSpeed = 0;
    bool stophere = false;
    // Wins over isFakeAttackPosition when both are set.
    bool isAttackPosition = false;
    bool isFakeAttackPosition = false;
    float triggerDelay = 0;
    Binding<> oneTimeTrigger;
    // May stay empty if the turret is to keep its aim, but shoot needs it, because TankShoot reads
    // it unchecked.
    Ref<SceneNode> turnPosition;
    float turnTime = 0;
    bool shoot = false;
    bool _isTriggered = false;
    /// The last tank that arrived.
    Ref<TankController> _tc;
};
