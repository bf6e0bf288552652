/*
 * Sets up a battle and answers questions about its regions and the player's position. OnCreate
 * claims the singleton, starts the region checks and prepares the waves and spawn points; OnStart
 * then resets the statistics, loads the loadout and begins summoning allies. Enemy regions are
 * stored per group in two sets, permanent and temporary, and only the permanent Default group
 * takes part in the timed check. When a test player controller exists, both setup steps are
 * skipped.
 */
#include "game/battle/flow/level_manager.h"

#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/difficulty/effort_manager.h"
#include "game/battle/units/regions/nav_ally_region.h"
#include "game/battle/units/regions/nav_region.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/timed_events/event_mission_manager.h"
#include "game/ui/loadout/loadout.h"

namespace Managers {
namespace {

constexpr float FirstRegionCheckSeconds = 20;
constexpr float RegionCheckSeconds = 1.5f;
constexpr float BattleNoiseFadeSeconds = 5;
/// Enough for a wave of soldiers who all plan their way in the same frame.
constexpr int32_t PathfindingIterationsPerFrame = 5000;

}  // namespace

DEFINE_TYPE(LevelManager) {
    type.StartOrder(-200);
    FIELD(playerPosition);
    FIELD(playerVehiclePosition);
    FIELD(startInLastStand);
    FIELD(waterCarrierSpawnRoutes);
    FIELD(carrierTruckSpawnRoutes);
    FIELD(tankSpawnRoutes);
    FIELD(attackTruckSpawnRoutes);
    FIELD(paratrooperPoints);
    FIELD(planeCarrierPoints);
    FIELD(spawnAttackTrucksFromClosestSpawnPoint);
    FIELD(fighterPlaneSpawnPoints);
    FIELD(bomberPlaneSpawnPoints);
    FIELD(dummyEnemyShootingPosition);
    FIELD(groundLevelForPlanes);
    FIELD(assaultWavesInGame).RunTime();
    FIELD(isAssultWavePaused);
    FIELD(inLastStand).RunTime();
    FIELD(_totalAllyCount).RunTime();
    FIELD(_allyCountLive).RunTime();
    FIELD(AllyCountSummoned).RunTime();
    FIELD(isCombatStarted).RunTime();
    FIELD(isCombatEnded).RunTime();
    OPERATION(CheckCurrentEnemyRegion);
    OPERATION(CheckCurrentAllyRegion);
    OPERATION(PauseAssultWave);
    OPERATION(ContinueAssultWave);
    OPERATION(SpawnParaTrooper);
    OPERATION(OnAllEnemyDiedInWave);
    OPERATION(OnPlayerDied);
    OPERATION(OnAmmoFinished);
    OPERATION(OnEnemyInvaded);
    OPERATION(OnAllGoalsCompleted);
    OPERATION(OnAllGoalsCompletedPauseMenu);
    OPERATION(OnAllGoalsCompletedTutorial);
    OPERATION(OnLeaveMission);
    OPERATION(OnLeaveEvent);
    OPERATION(ClearState);
}

void LevelManager::OnCreate() {
    if (Player::TestPlayerController::Instance()) return;
    AutoCleanupSingleton::OnCreate();
    // A duplicate stops here, before it can replace the instance, start a timer or change the
    // navigation limit.
    if (IsCopy()) return;
    SetInstance(this);
    StartRegionChecks();
    Navigation::SetPathfindingIterationsPerFrame(PathfindingIterationsPerFrame);
    // Starting with the flag already set makes CheckLastStand return at once, so such a battle
    // gives no "LAST MAN STANDING" announcement.
    inLastStand = startInLastStand;
    SetAssaultWave();
    ResetSpawnPositionsAvailabilities();
}

void LevelManager::OnStart() {
    if (Player::TestPlayerController::Instance()) return;
    // The order below matters. The statistics are reset before SetAllyCountLive writes AlliedLeft,
    // and UpdateSettings fixes the total before that count and the summoning routine read it. The
    // live count rises from 0, say to 10, which is not a fall, so no loss warning appears.
    StatisticsManager::Instance()->ResetLevelStatistics();
    UpdateSettings();
    LoadLoadout();
    SetAllyCountLive(_totalAllyCount);
    CollectExistingSpawnGroups();
    StartRoutine(SummonStartingAllies());
}

void LevelManager::LoadLoadout() {
    using UI::MainScreen::Armory::Loadout;
    // The flag is read here to choose the loadout; OnLeaveEvent clears it again. An event level
    // also gets its mission manager, attached before the event loadout is loaded.
    if (!RunTimeDataManager::RTDInstance().EnteringEventLevel) return Loadout::LoadLoadout();
    Node()->GetOrAdd<EventMissionManager>();
    Loadout::LoadEventLoadout();
}

Ref<SceneNode> LevelManager::PlayerTransform() const {
    const auto player = Player::PlayerManagerSingleton::Instance();
    // Without a vehicle node or a player singleton the firing position is used, as it is once the
    // vehicle's hit points reach 0.
    const bool isShielded = playerVehiclePosition && player && player->PlayerVehicleCurHp > 0;
    return isShielded ? playerVehiclePosition : playerPosition;
}

void LevelManager::NotifyCombatStarted() {
    // The exchange returns the old value, so the first call goes on and later ones stop, keeping
    // the effort melting and the fade from starting twice.
    if (std::exchange(isCombatStarted, true)) return;
    EffortManager::Instance()->StartEffortMelting();
    AudioManager::Instance()->FadeInVolume(AudioManager::MixerGroupVolumeNames::combatAmbientVolume,
                                           BattleNoiseFadeSeconds);
}

void LevelManager::AddEnemyRegion(Ref<Enemy::Nav_AI::NavRegion> region, const std::vector<RegionGroup>& groups) {
    // One region may be filed under several groups, and nothing filters out repeats. The group's
    // value indexes an array of six, so at() throws for a value of 6 or more.
    for (const RegionGroup group : groups) _enemyRegionGroups.at(static_cast<size_t>(group)).push_back(region);
}

void LevelManager::AddTemporaryEnemyRegion(Ref<Enemy::Nav_AI::NavRegion> region,
                                           const std::vector<RegionGroup>& groups) {
    // Kept apart from the permanent lists so that the timed check, which works on those, does not
    // pick up a temporary region.
    for (const RegionGroup group : groups) _temporaryEnemyRegionGroups.at(static_cast<size_t>(group)).push_back(region);
}

// Returns the live list itself, so later registrations show through the reference and may
// invalidate iterators into it.
const LevelManager::EnemyRegions& LevelManager::FlexableEnemyRegions(RegionGroup group) const {
    return _enemyRegionGroups.at(static_cast<size_t>(group));
}

// Builds a new list, permanent regions first and temporary ones after them, so the caller can
// change it without touching the stored groups.
LevelManager::EnemyRegions LevelManager::AllEnemyRegions(RegionGroup group) const {
    EnemyRegions regions = FlexableEnemyRegions(group);
    const EnemyRegions& temporary = _temporaryEnemyRegionGroups.at(static_cast<size_t>(group));
    regions.insert(regions.end(), temporary.begin(), temporary.end());
    return regions;
}

void LevelManager::StartRegionChecks() {
    if (!_allyRegions.empty()) _currentAllyRegionIndex = Random::Range(0, Count(_allyRegions));
    const EnemyRegions& regions = FlexableEnemyRegions(RegionGroup::Default);
    // With no Default region registered by now, no index is drawn and no timer is started.
    if (regions.empty()) return;
    _currentEnemyRegionIndex = Random::Range(0, Count(regions));
    // The first check comes after 20 seconds and the next ones at 21.5, 23 and so on.
    CallEvery(FirstRegionCheckSeconds, RegionCheckSeconds, &LevelManager::CheckCurrentEnemyRegion);
}

void LevelManager::CheckCurrentEnemyRegion() {
    RebalanceNextRegion(FlexableEnemyRegions(RegionGroup::Default), _currentEnemyRegionIndex);
}

void LevelManager::CheckCurrentAllyRegion() { RebalanceNextRegion(_allyRegions, _currentAllyRegionIndex); }

}  // namespace Managers
