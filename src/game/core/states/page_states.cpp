/*
 * Registers the menu pages and feeds their statistics: CountedPageState counts a visit on entry,
 * and the armory adds its time on leaving.
 */
#include "game/core/states/page_states.h"

#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/panels/leaderboard_ui.h"

namespace States {

DEFINE_TYPE(ArmoryState) {}
DEFINE_TYPE(ShopState) {}
DEFINE_TYPE(ObjectivesState) {}
DEFINE_TYPE(LeaderboardState) {}
DEFINE_TYPE(ProfileState) {}
DEFINE_TYPE(SettingsState) {}

void AddToMenuStatistic(std::string_view key, int32_t amount) {
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger(key, amount);
}

void ArmoryState::Deactivate() {
    CountedPageState::Deactivate();
    AddToMenuStatistic("MainMenuArmorySessionTime", elapseTimeInt);
}

// The base call shows the panel first, so the switch to the global list reaches an active panel.
void LeaderboardState::Activate() {
    CountedPageState::Activate();
    modalPanel.As<UI::LeaderboardUI>()->OnSwitchToGlobal(true);
}

}  // namespace States
