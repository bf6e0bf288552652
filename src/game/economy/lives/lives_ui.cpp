/*
 * Connects buttons to the lives manager, both on the panel itself and as rows of the debug
 * options. When the first scene starts, each entry of the button table becomes an option that
 * calls the same method on the panel. Only spending a life reports a result, through
 * resultDisplay.
 */
#include "game/economy/lives/lives_ui.h"

#include "engine/scene/phase.h"
#include "engine/scene/scenes.h"
#include "engine/ui/debug_panel.h"
#include "game/economy/lives/lives_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

namespace {

/// The panel's buttons, one a row of the debug options, run on the panel that the debug options carry.
constexpr std::pair<std::string_view, void (LivesUI::*)()> Buttons[] = {
    {"Spend A Life", &LivesUI::OnButtonConsumePressed},
    {"Give One Life", &LivesUI::OnButtonGiveOnePressed},
    {"Open Lives Popup", &LivesUI::OnButtonAddLivePressed},
    {"Fill Lives", &LivesUI::OnButtonFillPressed},
    {"One Minute Of Unlimited Lives", &LivesUI::OnButtonInfinitePressed},
    {"One More Life Slot", &LivesUI::OnButtonIncreaseMaxPressed},
    {"Reset Lives", &LivesUI::OnButtonResetPressed},
    {"Send Live Analyse Data", &LivesUI::SendLiveAnalyseData},
};

}  // namespace

ON_PHASE(FirstScene) {
    std::vector<DebugOption> rows;
    for (const auto& [label, press] : Buttons) {
        rows.push_back({"Lives", std::string(label), DebugOption::Action{[press] {
                            // The panel is looked up at each press rather than kept, and is found
                            // even while inactive; if there is none, the press does nothing.
                            if (const auto panel = Scenes::Find<LivesUI>(Inactive::Include)) std::invoke(press, *panel);
                        }}});
    }
    DebugPanel::AddOptions(std::move(rows));
}

DEFINE_TYPE(LivesUI) {
    FIELD(resultDisplay);
    OPERATION(OnButtonConsumePressed);
    OPERATION(OnButtonGiveOnePressed);
    OPERATION(OnButtonAddLivePressed);
    OPERATION(OnButtonFillPressed);
    OPERATION(OnButtonInfinitePressed);
    OPERATION(OnButtonIncreaseMaxPressed);
    OPERATION(OnButtonResetPressed);
    OPERATION(SendLiveAnalyseData);
}

void LivesUI::OnButtonConsumePressed() {
    const bool consumed = LivesManager::Instance()->ConsumeLife();
    Log::Info(consumed ? "A life was consumed and the player can continue!" : "Not enough lives to play!");
    // True means that play may go on, not that the stock shrank: with unlimited lives it is true
    // and no life is taken.
    resultDisplay.Raise(consumed);
}

void LivesUI::OnButtonGiveOnePressed() {
    // Overload lets the button go past MaxLives: with the default limits 8 becomes 9, then 10, and
    // further presses change nothing.
    LivesManager::Instance()->GiveOneLife(LivesManager::EnergyGainType::Overload);
}
void LivesUI::OnButtonAddLivePressed() { UI::MainScreen::Popups::PopupManager::Instance()->OpenLivesPanelPopup(); }
void LivesUI::OnButtonFillPressed() { LivesManager::Instance()->FillLives(LivesManager::EnergyGainType::Normal); }
// Presses add up, so three in a row give a period of three minutes.
void LivesUI::OnButtonInfinitePressed() { LivesManager::Instance()->GiveInifinite(1); }
// False leaves the stock as it is: 8 of 8 becomes 8 of 9, and the wait for the ninth life starts
// in full.
void LivesUI::OnButtonIncreaseMaxPressed() { LivesManager::Instance()->AddLifeSlots(1, false); }
void LivesUI::OnButtonResetPressed() { LivesManager::Instance()->ResetLivesSaveData(); }
void LivesUI::SendLiveAnalyseData() { Managers::StatisticsManager::Instance()->SetInteger("addreward_energy", 1); }
