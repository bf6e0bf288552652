#pragma once

#include "game/battle/units/routes/force_driven_vehicle.h"
#include "game/battle/units/vehicles/motorcycle_manager.h"
#include "game/core/pools/pool_object.h"

/// The motorcycle that carries the player along its route, leaning into the bends.
class PlayerMotorCycle : public ForceDrivenVehicle, public IPoolable {
    DECLARE_TYPE(PlayerMotorCycle, ForceDrivenVehicle);

public:
    void SetRoute(Ref<Route> route) override;
    void UpdateTargets() override;
    void StopMovement() override;
    void StartMovement() override;
    /// Of the top speed that content gave it.
    void SetSpeedMultiplier(float multiplier) { ChangeSpeed(_defaultMaxSpeed * multiplier); }
    void Explode();
    void PrepareTruck(Ref<Route> route);

    void OnPoolSpawn() override;
    void OnGoToPool() override {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void ObeyNode(Route& node) override;
    Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes) override;
    void Lean();

    Ref<SceneNode> leanGroup;
    float leanMultiplier = 0;
    float leanAngleLimit = 0;
    float lastLean = 0;
    float _defaultMaxSpeed = 0;
};

/// What a route node tells the player's motorcycle.
class PlayerMotorcycleCommand : public Component {
    DECLARE_TYPE(PlayerMotorcycleCommand, Component);

public:
    void ApplyCommand(Ref<SceneNode> commanded) const;

private:
    float newSpeedMultiplier = 1;
    bool stop = false;
    float stopSpeed = 10;
    bool activateSection = false;
    MotorcycleManager::MotorcycleSections section{};
};
