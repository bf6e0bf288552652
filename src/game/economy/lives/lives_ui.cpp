#include "game/economy/lives/lives_ui.h"

#include "game/economy/lives/lives_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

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
    resultDisplay.Raise(consumed);
}

void LivesUI::OnButtonGiveOnePressed() {
    LivesManager::Instance()->GiveOneLife(LivesManager::EnergyGainType::Overload);
}
void LivesUI::OnButtonAddLivePressed() { UI::MainScreen::Popups::PopupManager::Instance()->OpenLivesPanelPopup(); }
void LivesUI::OnButtonFillPressed() { LivesManager::Instance()->FillLives(LivesManager::EnergyGainType::Normal); }
void LivesUI::OnButtonInfinitePressed() { LivesManager::Instance()->GiveInifinite(1); }
void LivesUI::OnButtonIncreaseMaxPressed() { LivesManager::Instance()->AddLifeSlots(1, false); }
void LivesUI::OnButtonResetPressed() { LivesManager::Instance()->ResetLivesSaveData(); }
void LivesUI::SendLiveAnalyseData() { Managers::StatisticsManager::Instance()->SetInteger("addreward_energy", 1); }
