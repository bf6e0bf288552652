/*
 * Shows placeholder ads and checks the reward, the busy overlay and the time scale once they end.
 * ShowAd() stops time and passes a callback that counts rewards; ExpectGameToGoOnWith() waits,
 * then expects the running total, no overlay and time moving again.
 */
#include "game/economy/ads/ad_manager.h"

#include "game/ui/framework/popup_manager.h"
#include "platform/services/ad_placeholder.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using Managers::AdManager;

class AdsTest : public GameTest {
protected:
    AdsTest() { LoadGameScene("- use: popups/BattlePopups"); }

    void ShowAd() {
        // Time is stopped first, so the scale of 1 expected later has to be set by the ad's end.
        Time::SetScale(0);
        AdManager::Instance()->ShowAdWithActionCallback([this] { ++rewards; }, AdManager::Watch_Coin,
                                                        AdManager::AdType::Rewarded);
        EXPECT_TRUE(IsBusy());
    }

    void ExpectGameToGoOnWith(int32_t expectedRewards) {
        Wait(4);
        EXPECT_EQ(rewards, expectedRewards);
        EXPECT_FALSE(IsBusy());
        EXPECT_EQ(Time::Scale(), 1);
    }

    static bool IsBusy() { return Scenes::FindNode("LoadingPanel")->IsActive(); }

    int32_t rewards = 0;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewards) {
    ShowAd();
    // The total runs on through the test: the closed ad and the failed one add nothing, so it
    // stays at 1.
    ExpectGameToGoOnWith(1);

    ShowAd();
    Wait(1);
    Scenes::Find<platform::AdPlaceholder>()->Close();
    ExpectGameToGoOnWith(1);

    platform::Surroundings::Current().outcomes[platform::StandIn::Ads] = platform::Outcome::Fail;
    ShowAd();
    ExpectGameToGoOnWith(1);
}

TEST_F(AdsTest, APopupOrAnAdEndingOverThePausePanelLeavesTheBattlePaused) {
    LoadGameScene(
        "- use: popups/BattlePopups\n- {name: Hud, CombatPanel: {PausePanel: Pause}, children: [{name: Pause}]}");
    ShowAd();
    Wait(4);
    UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, TheBusyOverlayClosesItselfWhenNothingElseDoes) {
    const auto popups = UI::MainScreen::Popups::PopupManager::Instance();
    // The overlay closes between 6.8 and 7.2 seconds after opening. The second round shows that a
    // new opening gets the full time again.
    for (int32_t opening = 0; opening < 2; ++opening) {
        popups->OpenLoadingPanel();
        Wait(6.8f);
        EXPECT_TRUE(IsBusy());
        Wait(0.4f);
        EXPECT_FALSE(IsBusy());
    }
}

}  // namespace
