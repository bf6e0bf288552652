/*
 * Checks which popups may stand together and when a guest is warned about losing progress. Both
 * tests work on the shared popup manager in the loaded menu; the first reads the scene's nodes,
 * the second the active popup and the stored session counter.
 */
#include "game/ui/framework/popup_manager.h"
#include "engine/scene/clock.h"
#include "game/economy/shop/currency.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/menu_test.h"
#include "platform/storage/preferences.h"

namespace {

using Assets::Scripts::UI::MainScreen::Shop::Currency;
using UI::MainScreen::Popups::PopupManager;

class PopupManagerTest : public MenuTest {
protected:
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static bool Shows(std::string_view name) { return Scenes::FindNode(name)->IsActive(); }
};

TEST_F(PopupManagerTest, OnePopupAtATimeSaveTheShortcutOverlayWhichClosingLeavesStanding) {
    Popups().OpenDailyRewardPopup();
    Popups().OpenLivesPanelPopup();
    EXPECT_FALSE(Shows("DailyRewards"));
    EXPECT_TRUE(Shows("Lives"));

    const auto coins = Assets::Load<Currency>("ScriptObjects/Currencies/Coins");
    Popups().OpenTransactionFailedPopup(coins, 120, nullptr);
    Popups().OpenUseShortcut(30, "Complete the cards?", "Not enough cards", [] {});
    Step(1);
    EXPECT_FALSE(Shows("Lives"));
    EXPECT_TRUE(Shows("TransactionFailedPopup"));
    EXPECT_TRUE(Shows("UseShortcut"));

    // Time is stopped by hand so that the return to 1 below can only come from closing the popup.
    Time::SetScale(0);
    Popups().ClosePopup();
    EXPECT_FALSE(Shows("TransactionFailedPopup"));
    EXPECT_TRUE(Shows("UseShortcut"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupManagerTest, AGuestIsWarnedUnaskedOnlyAtEveryFourthSessionCycle) {
    const auto statistics = Managers::StatisticsManager::Instance();
    platform::Preferences::SetString("SignUpType", "Anonymous");
    // 9 is no multiple of 4, so the unasked call must show nothing and leave the counter as it is.
    statistics->SetInteger("SessionCycle", 9);
    Popups().OpenLoosingProgressPopUp(false);
    EXPECT_FALSE(Popups().ActivePopup());
    EXPECT_EQ(statistics->GetInteger("SessionCycle"), 9);

    // 8 is a multiple of 4, so the warning appears and the counter moves on to 9. By the case
    // above, another unasked call would then stay silent.
    statistics->SetInteger("SessionCycle", 8);
    Popups().OpenLoosingProgressPopUp(false);
    EXPECT_EQ(Popups().ActivePopup()->Name(), "LoosingProgressPopUp");
    EXPECT_EQ(statistics->GetInteger("SessionCycle"), 9);
}

}  // namespace
