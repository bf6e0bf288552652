/*
 * Runs the end of a battle: it opens the result panel, then reports the outcome, saves the
 * inventory and checks the objectives. The status has to be set before Activate, since it picks
 * the view and marks the reports. A pause during an unfinished battle sends the same reports
 * without opening the panel.
 */
#include "game/battle/flow/result/combat_over_state.h"

#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/result/battle_records.h"
#include "game/battle/flow/result/combat_over_panel.h"
#include "game/battle/player/inventory.h"
#include "game/economy/items/general_inventory.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace UI {
namespace {

using Managers::EventManager;
using Managers::StatisticsManager;

void ReportPowerUps(int32_t success) {
    for (const auto& powerUp : Valdrake::Game::Inventory::Instance()->UsablePowerups) {
        const std::string name(NameOf(powerUp.type));
        const int32_t uses = StatisticsManager::Instance()->GetInteger("Level" + name + "UsedCount");
        // Power-ups not used in this level send no event.
        if (uses <= 0) continue;
        EventManager::Instance()->InvokePowerUpSpentEvent(name, uses, success);
        Log::Info("POWER UP: {} {}", name, uses);
    }
}

}  // namespace

DEFINE_TYPE(CombatOverState) { FIELD(status).RunTime(); }

void CombatOverState::Activate() {
    Log::Info("<color=green>CombatOver State Activate</color> OnActive");
    BattleRecords::LogLoadout();
    // Undoes any slowdown or stop before the panel's delayed routines start.
    Time::SetScale(1);
    modalPanel->ShowModal();
    // Comes before the analytics because it works out the XP that the battle record reads.
    modalPanel.As<CombatOverPanel>()->SetCombatOverView(status);
    SendCombatOverAnalytics();
    Game::Inventory::GeneralInventory::SaveInventoryState();
    StatisticsManager::Instance()->ChangeDeltaInteger("DailyLevelsPlayed", 1);
    Game::Objectives::ObjectiveManager::Instance()->CheckForObjectiveCompletion();
}

void CombatOverState::Deactivate() { Log::Info("<color=red>CombatOver State Deactivate</color> Deactivate"); }

void CombatOverState::SendCombatOverAnalytics() {
    // AllEnemyDied reports 0 here, as does every status but StateClear.
    const int32_t success = status == Status::StateClear ? 1 : 0;
    ReportPowerUps(success);
    EventManager::Instance()->InvokeSecondaryAmmoSpentEvent(success);
    EventManager::Instance()->InvokePrimaryAmmoSpentEvent(success);
    States::CombatState::Instance()->SendEventData(success);
    SendInGameAnalyzeData(Scenes::ActiveName());
}

void CombatOverState::SendInGameAnalyzeData(const std::string& /*levelName*/) { BattleRecords::SendBattle(status); }

void CombatOverState::OnPauseChanged(bool paused) {
    if (paused) ReportInterruption();
}

void CombatOverState::ReportInterruption() {
    // Once a result is set, Activate sends the reports, so a pause after that does not send them
    // again.
    if (!_sceneFullyLoaded || status != Status::UnCompleted) return;
    SendCombatOverAnalytics();
    BattleRecords::SendAd("null");
}

}  // namespace UI
