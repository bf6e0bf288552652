/*
 * Shows the countdown to the next life and handles the popup's ways to get one. The countdown
 * arrives through an event of LivesManager, and each opening also checks the server connection to
 * show or hide the two offline notices. The reward for an ad is given in a callback, apart from
 * the moment the ad is requested.
 */
#include "game/ui/panels/lives.h"

#include "engine/ui/text.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/lives/test_ask_energy.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"

namespace UI::MainScreen::Popups {

using Managers::AdManager;
using Managers::StatisticsManager;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

DEFINE_TYPE(Lives) {
    FIELD(timeText).Required();
    FIELD(askEnergyNoConnection).Required();
    FIELD(watchAdNoConnection).Required();
    OPERATION(AskForLives);
    OPERATION(OpenAd);
    OPERATION(SendLive);
}

void Lives::OnCreate() {
    LivesManager::Instance()->OnRecoveryTimeChanged.Subscribe(this, &Lives::OnTimeToNextLifeChanged);
}

// Asks for both notifications at once, so that the popup does not wait for the next change to fill
// its text.
void Lives::OnEnable() {
    LivesManager::Instance()->notifyRecoveryTimeChanged();
    LivesManager::Instance()->notifyLivesChanged();
    ServerConnectionManager::CheckServerConnection(
        this, [this] { ShowConnection(true); }, [this] { ShowConnection(false); });
}

void Lives::OnTimeToNextLifeChanged(const std::string& remainingTimeString) { timeText->text = remainingTimeString; }

void Lives::ShowConnection(bool isConnected) {
    askEnergyNoConnection->SetActive(!isConnected);
    watchAdNoConnection->SetActive(!isConnected);
}

// The popup closes only when the request goes through; if it throws, the popup stays open and the
// player can try again.
void Lives::AskForLives() {
    try {
        TestAskEnergy::Instance()->AskEnergy();
        PopupManager::Instance()->ClosePopup();
    } catch (const std::exception&) {
        Log::Info("Could not ask for energy");
    }
}

void Lives::OpenAd() {
    PopupManager::Instance()->ClosePopup();
    AdManager::Instance()->ShowAdWithActionCallback(RewardLife, AdManager::Earn_Energy, AdManager::AdType::Rewarded);
    // Counted when the ad is requested, while RewardLife counts the reward itself, so the two
    // statistics differ by the ads that brought none.
    StatisticsManager::Instance()->ChangeDeltaInteger("AdLivesRewardWatch", 1);
}

// Static, so the callback holds no pointer to the popup, which OpenAd has closed by then.
void Lives::RewardLife() {
    Managers::EventManager::Instance()->InvokeEnergyEarnEvent(1);
    LivesManager::Instance()->GiveLives(1, LivesManager::EnergyGainType::Normal);
    StatisticsManager::Instance()->ChangeDeltaInteger("AdLivesRewardEarned", 1);
}

void Lives::SendLive() {
    if (platform::Preferences::GetString("SignUpType", "") == "Anonymous") {
        PopupManager::Instance()->OpenFacebookLoginPopup();
    } else {
        PopupManager::Instance()->ClosePopup();
    }
}

}  // namespace UI::MainScreen::Popups
