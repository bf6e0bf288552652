#pragma once

#include "game/battle/flow/result/combat_over_state.h"
#include "game/battle/units/infantry/troop_types.h"
#include "game/battle/units/spawning/air_route_spawn.h"
#include "game/battle/units/spawning/assault_wave.h"
#include "game/battle/units/spawning/enemy_spawn_point.h"
#include "game/core/singleton.h"

class NavAllyRegion;

namespace Managers {

/// The director of one battle: it summons the allies, sends the waves, and owns every way that the battle ends.
class LevelManager : public AutoCleanupSingleton<LevelManager> {
    DECLARE_TYPE(LevelManager, AutoCleanupSingleton<LevelManager>);

public:
    using Nodes = std::vector<Ref<SceneNode>>;
    using EnemyRegions = std::vector<Ref<Enemy::Nav_AI::NavRegion>>;
    using RegionGroup = Enemy::Nav_AI::RegionGroup;
    using TroopTypes = Enemy::Nav_AI::TroopTypes;
    using Soldier = Ref<Enemy::Nav_AI::NavTroopController>;

    /// Raised on a win by the goals and on the player's death.
    static inline PerRun<Event<>> LevelEnded;
    /// Raised once, when the battle's first ending begins, whichever it is.
    static inline PerRun<Event<>> BattleOver;

    /// The player's vehicle while that has hit points, else his firing position.
    Ref<SceneNode> PlayerTransform() const;
    Vec3 PlayerPosition() const { return PlayerTransform()->Position(); }
    Ref<SceneNode> PlayerVehicleTransform() const { return playerVehiclePosition; }
    Vec3 DummyEnemyShootingPosition() const { return dummyEnemyShootingPosition->Position(); }
    float GroundLevelForPlanes() const { return groundLevelForPlanes; }
    bool InLastStand() const { return inLastStand; }
    bool IsCombatStarted() const { return isCombatStarted; }
    bool IsCombatEnded() const { return isCombatEnded; }

    // What the scene's objects register

    Nodes& AllySoldierSpawnPoints() { return _allySummonPoses; }
    Nodes& EnemySoldierSpawnPoints() { return _soldierSpawnPoints; }
    void AddAllyBrowning(Ref<SceneNode> gun) { _allyBrownings.push_back(gun); }
    void AddAllyRegion(Ref<NavAllyRegion> region) { _allyRegions.push_back(region); }
    const std::vector<Ref<NavAllyRegion>>& AllAllyRegions() const { return _allyRegions; }
    void AddEnemyRegion(Ref<Enemy::Nav_AI::NavRegion> region, const std::vector<RegionGroup>& groups);
    void AddTemporaryEnemyRegion(Ref<Enemy::Nav_AI::NavRegion> region, const std::vector<RegionGroup>& groups);
    EnemyRegions AllEnemyRegions(RegionGroup group) const;
    const EnemyRegions& FlexableEnemyRegions(RegionGroup group) const;
    void CheckCurrentEnemyRegion();
    void CheckCurrentAllyRegion();

    // Allies

    int32_t AllyCountLive() const { return _allyCountLive; }
    /// Warns the player when the count falls to half, and to three.
    void SetAllyCountLive(int32_t count);
    int32_t TotalAllyCount() const { return _totalAllyCount; }
    void ChangeRemainingAllyCount(int32_t delta);
    void SummonAlly();
    void CheckLastStand();
    void UpdateAllyBar(bool isPlayer);
    void UpdateSettings();

    int32_t AllyCountSummoned = 0;

    // Waves

    void ControlAssaultWave();
    void ExecuteAssaultWave(AssaultWave& assaultWave);
    /// Runs a wave from outside the schedule; it must not be cooling.
    void SummonAssaultWave(AssaultWave assaultWave) { ExecuteAssaultWave(assaultWave); }
    bool IsAssultWavePaused() const { return isAssultWavePaused; }
    void PauseAssultWave() { isAssultWavePaused = true; }
    void ContinueAssultWave() { isAssultWavePaused = false; }
    void OnAllEnemyDiedInWave() { assaultWavesInGame.CancelCoolDown(); }
    void ChangeSoldierSpawnPoints(Nodes newSpawnPoints);
    Soldier SpawnEnemy(Ref<SceneNode> spawnTransform, TroopTypes troopType, Ref<SceneNode> parentTransform = {});
    Soldier SpawnSniper(Ref<SceneNode> spawnPos, Ref<SceneNode> parentTransform = {});
    /// Drops one paratrooper of the template from the parachute area at `spawnPoint`.
    void SpawnParaTrooper(const std::string& templateName, Ref<SceneNode> spawnPoint);

    // Beginning and end; only the first ending of a battle counts

    void NotifyCombatStarted();
    void CombatEnded();
    void OnPlayerDied();
    void OnAmmoFinished();
    void OnEnemyInvaded();
    void OnAllGoalsCompleted();
    void OnAllGoalsCompletedPauseMenu();
    void OnAllGoalsCompletedTutorial();
    void OnLeaveMission();
    void OnLeaveEvent();
    /// Shows the result at once.
    void ClearState();

private:
    using SpawnGroup = EnemySpawnPoint::SpawnPositionGroup;
    using GroupPack = std::vector<SpawnGroup>;
    static constexpr size_t RegionGroupCount = 6;

    void OnCreate() override;
    void OnStart() override;
    void StartRegionChecks();
    void LoadLoadout();

    Routine SummonStartingAllies();
    void WarnOfLosses();
    void StopShine();

    void SetAssaultWave();
    float WaveClockStep() const;
    static bool MustWaitForRoom(const AssaultWave& wave);
    /// False for the kinds that no spawner serves.
    bool Dispatch(const AssaultWave& wave);
    void SendVehicle(const AssaultWave& wave);
    void SendScattered(const AssaultWave& wave);
    void SendGrouped(int32_t count, TroopTypes type);
    Routine SendSpreadOut(int32_t count, GroupPack groups);

    void ResetSpawnPositionsAvailabilities();
    void CollectExistingSpawnGroups();
    GroupPack ChooseSpawnGroups(int32_t soldierCount) const;
    /// These three give an empty Ref when the scene has no point of the kind.
    Ref<SceneNode> RandomSpawnPosition(Nodes& available);
    Ref<SceneNode> ClosestSpawnPosition(Nodes& available);
    Ref<SceneNode> RandomTroopSpawnPositionWithGroup(const GroupPack& groups) const;

    /// False when an ending has been claimed before.
    bool ClaimEnding();
    Routine EndAfterDelay(UI::CombatOverState::Status status);
    void Win();
    static void StopPlayer();
    void StopAllyGuns();

    Ref<SceneNode> playerPosition;
    Ref<SceneNode> playerVehiclePosition;
    Ref<SceneNode> dummyEnemyShootingPosition;
    float groundLevelForPlanes = -20;
    bool startInLastStand = false;
    Nodes waterCarrierSpawnRoutes, carrierTruckSpawnRoutes, tankSpawnRoutes, attackTruckSpawnRoutes;
    Nodes paratrooperPoints, planeCarrierPoints;
    bool spawnAttackTrucksFromClosestSpawnPoint = false;
    std::vector<AirRouteSpawn> fighterPlaneSpawnPoints, bomberPlaneSpawnPoints;

    AssaultWavesInGame assaultWavesInGame;
    bool isAssultWavePaused = false;
    Nodes _soldierSpawnPoints;
    Nodes _availableSoldierSpawnPoses, _availableWaterCarrierSpawnPoses, _availableCarrierTruckSpawnPoses,
        _availableTankSpawnPoses, _availableAttackTruckSpawnPoses, _availableParatrooperSpawnPoses,
        _availablePlaneCarrierSpawnPoses;
    GroupPack existingSpawnGroups;
    bool spawnsByGroups = true;

    Nodes _allySummonPoses;
    Nodes _allyBrownings;
    std::vector<Ref<NavAllyRegion>> _allyRegions;
    std::array<EnemyRegions, RegionGroupCount> _enemyRegionGroups, _temporaryEnemyRegionGroups;
    int32_t _currentAllyRegionIndex = 0;
    int32_t _currentEnemyRegionIndex = 0;
    int32_t _totalAllyCount = 0;
    int32_t _allyCountLive = 0;
    int32_t spawnedAllyCount = 0;

    bool inLastStand = false;
    bool isCombatStarted = false;
    bool isCombatEnded = false;
    bool isEndDecided = false;
};

}  // namespace Managers
