/*
 * Gathers small questions and closing steps of a battle, each passed on to the manager that owns
 * the data. Nothing is kept here; the level is identified by the active scene's name or by the
 * campaign's progress, so the calls must come while the battle's scene is still active.
 */
#include "game/battle/flow/battle_scene.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/items/general_inventory.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace BattleScene {

using Managers::StatisticsManager;

bool IsEventLevel() { return FakeLevels::Instance()->IsEventLevel(Scenes::ActiveName()); }

bool IsFakeLevel() { return FakeLevels::Instance()->IsLevelFake(Scenes::ActiveName()); }

std::shared_ptr<Game::Levels::Level> CurrentLevel() {
    const auto& progress = *Game::Levels::LevelProgressManager::Instance();
    const auto level = progress.CurrentLevel();
    // When the progress has no current level, the first one stands in, so callers such as
    // CalculateXp can read its saved data.
    return level ? level : progress.GetLevelByIndex(0);
}

void FadeOutSounds(float seconds) {
    using enum AudioManager::MixerGroupVolumeNames;
    for (const auto group : {weaponsVolume, combatVolume, ambientVolume, combatAmbientVolume}) {
        AudioManager::Instance()->FadeOutVolume(group, seconds);
    }
}

void CalculateXp(bool won) {
    const int32_t bestScore = CurrentLevel()->SavedData->HighestPointsEarned;
    Managers::XpManager::Instance()->XpCalculator(won ? 1 : 0, bestScore, IsFakeLevel(), false);
}

void ReportAccuracy() {
    Managers::EventManager::Instance()->InvokePlayerAccuracy(Scenes::ActiveName(),
                                                             StatisticsManager::CalculatePlayerAccuracy());
}

void CountLoss() {
    StatisticsManager::Instance()->ChangeDeltaInteger("TotalLosses", 1);
    StatisticsManager::Instance()->SetInteger("DailyWinStreak", 0);
}

void ReturnAdPowerup() {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    // Reads and clears the flag in one step, so a second call in the same battle removes no
    // further item.
    if (!std::exchange(blackboard.usingAdPowerups, false)) return;
    Game::Inventory::GeneralInventory::RemoveItem(blackboard.adPowerupItemName, 1);
}

}  // namespace BattleScene
