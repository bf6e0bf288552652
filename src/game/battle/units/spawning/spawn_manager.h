#pragma once

#include "game/battle/units/infantry/troop_types.h"
#include "game/battle/units/spawning/air_route_spawn.h"
#include "game/core/singleton.h"

class AttackTruckController;
class TankController;
class TruckRouteController;
class WaterCarrierController;
namespace Enemy::Nav_AI {
class PlaneCarrierController;
}

namespace Managers {

/// Takes the units of a wave from their pools and puts them on the field; each call gives an empty Ref if it cannot.
class SpawnManager : public AutoCleanupSingleton<SpawnManager> {
    DECLARE_TYPE(SpawnManager, AutoCleanupSingleton<SpawnManager>);

public:
    using TroopTypes = Enemy::Nav_AI::TroopTypes;
    using Soldier = Ref<Enemy::Nav_AI::NavTroopController>;

    Soldier SpawnRandomEnemy(Ref<SceneNode> spawnTransform, Ref<SceneNode> parentTransform = {});
    Soldier SpawnEnemy(Ref<SceneNode> spawnTransform, TroopTypes troopType, Ref<SceneNode> parentTransform = {});
    TroopTypes ChooseSoldierType() const;
    /// Whether ChooseSoldierType gives this kind any weight.
    bool MayChoose(TroopTypes type) const;
    /// A soldier of the given template, which no spawner counts.
    static Soldier TakeSoldier(const Template& soldierTemplate, Vec3 position, Ref<SceneNode> parentTransform = {});

    Ref<WaterCarrierController> SpawnBoat(const std::string& spawnName, Ref<SceneNode> spawnTransform,
                                          float arrivalDelay, const std::vector<TroopTypes>& soldierType);
    Ref<TruckRouteController> SpawnCarrierTruck(const std::string& spawnName, Ref<SceneNode> spawnTransform,
                                                const std::vector<TroopTypes>& soldierType);
    Ref<TankController> SpawnTank(const std::string& spawnName, Ref<SceneNode> spawnTransform);
    Ref<AttackTruckController> SpawnAttackTruck(const std::string& spawnName, Ref<SceneNode> spawnTransform);
    Ref<Enemy::Nav_AI::PlaneCarrierController> SpawnPlaneCarrier(const std::string& spawnName,
                                                                 Ref<SceneNode> spawnTransform);
    void SpawnParatrooper(const std::string& spawnName, Ref<SceneNode> spawnTransform);

    /// Neither spawns anything while the sky is full.
    void SpawnPlane(const std::string& spawnName, const std::vector<AirRouteSpawn>& routeSpawns, int32_t count);
    void SpawnChasePlane(const std::string& spawnName, Ref<SceneNode> playerTransform, int32_t count);
    static bool IsSkyFull();

    /// Soldiers that the pools gave, and paratroopers sent.
    int32_t NumberOfSoldierSpawned = 0;

private:
    /// Hands out the places of a formation in turn: middle, left, right.
    struct FormationSpawner {
        int32_t GetFormationSide() { return std::exchange(lastPos, (lastPos + 1) % 3); }
        int32_t lastPos = 0;
    };

    void OnStart() override { _nextRouteIndex = _totalChasePlaneGroupSpawn = 0; }
    Routine SpawnFormation(std::string spawnName, AirRouteSpawn routeSpawn, int32_t count);
    Routine SpawnChaseGroup(std::string spawnName, Ref<SceneNode> playerTransform, int32_t count);

    std::vector<TroopTypes> possibleSoldierTypes{TroopTypes::Rifleman,     TroopTypes::Sniper,
                                                 TroopTypes::Grenadier,    TroopTypes::Rocketeer,
                                                 TroopTypes::Flamethrower, TroopTypes::MachineGunner};
    std::vector<int32_t> soldierChanceRatios;
    bool firstWaterCarrierStartWithHpBar = false;
    float leftFormationMargin = 70;
    float rightFormationMargin = 70;
    float chaseFighterSpawnDistance = 275;
    float ChaseFighterInitialSpeed = 10;
    int32_t _nextRouteIndex = 0;
    int32_t _totalChasePlaneGroupSpawn = 0;
};

}  // namespace Managers
