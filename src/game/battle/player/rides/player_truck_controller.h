#pragma once

#include "game/battle/units/routes/force_driven_vehicle.h"

namespace Player {

/// The truck that carries the player through a chase, rattling as it goes.
class PlayerTruckController : public ForceDrivenVehicle {
    DECLARE_TYPE(PlayerTruckController, ForceDrivenVehicle);

public:
    void UpdateTargets() override;
    void SetNormalSpeed() { ChangeSpeed(normalSpeed); }
    /// Stops for good.
    void SuddenStop();

private:
    void OnCreate() override;
    void ObeyNode(Route& node) override;
    Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes) override;
    void ConstantMotorShake();
    Routine BigShakes();

    float startSpeed = 0;
    float startSpeedDuration = 0;
    float normalSpeed = 0;
    Vec2 bigShakeDelayRange;
};

}  // namespace Player

/// Raises an event the first time that the player's truck reaches its route node.
class PlayerTruckCommand : public Component {
    DECLARE_TYPE(PlayerTruckCommand, Component);

public:
    void ApplyCommand(Ref<SceneNode> commanded);

private:
    void InvokeEvents() { oneTimeTrigger.Raise(); }

    float triggerDelay = 0;
    Binding<> oneTimeTrigger;
    bool _isTriggered = false;
};
