#pragma once

#include "game/core/singleton.h"

class AttackTruckController;
class TruckObjectiveBar;

namespace ExtraManagers {

/// Runs a truck chase: it summons the pursuers, keeps them close behind the player, and ends it at the goal.
class TruckChaseManager : public AutoCleanupSingleton<TruckChaseManager> {
    DECLARE_TYPE(TruckChaseManager, AutoCleanupSingleton<TruckChaseManager>);

public:
    void AddAttackTruck(Ref<AttackTruckController> atc);
    void RemoveAttackTruck(Ref<AttackTruckController> atc) { std::erase(_attackTrucks, atc); }
    /// Sends one more truck from that route node, unless the chase is full.
    void CheckTruckSummon(Ref<SceneNode> route);
    void CheckWin();
    void StopAllAttackTrucks();
    void StopPlayerTruck();
    Ref<SceneNode> GetClosestTruckToPoint(Vec3 point) const;

private:
    void OnStart() override;
    void OnFrame() override;
    /// By road, which may bend away from the goal.
    float DistanceLeft() const;
    void AdjustTrucksSpeeds();

    Ref<TruckObjectiveBar> truckUiBar;
    Ref<SceneNode> levelEndPosition;
    std::vector<Template> attackVehicleTemplates;
    int32_t maxTruckCount = 0;
    /// The first truck is held at `noChangeAreaRadius` from the player, and each later one this much farther back.
    float noChangeAreaDifference = 0;
    float normalMaxTruckSpeed = 0;
    float noChangeAreaRadius = 0;
    /// The metres out of place that change a truck's top speed by 1.
    float speedChangeByDistance = 1;
    Ref<SceneNode> playerTruck;
    std::vector<Ref<AttackTruckController>> _attackTrucks;
    /// 0 until it has been measured.
    float levelLenght = 0;
};

}  // namespace ExtraManagers
