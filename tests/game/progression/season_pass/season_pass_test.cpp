/*
 * Opens the season pass popup over a small scene and claims rewards from its first card. XP added
 * to the rank decides whether a step is reached, and the claimed reward IDs in the save decide
 * whether it has been paid. The tests compare the card's visible parts with the coins, gems, items
 * and saved IDs.
 */
#include "engine/ui/controls/button.h"
#include "game/core/save/game_data.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/season_pass/war_pass_data.h"
#include "game/progression/season_pass/warpass_manager.h"
#include "game/progression/season_pass/warpass_user_data.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "support/game_test.h"

namespace {

using Game::Inventory::GeneralInventory;
using UI::MainScreen::Popups::PopupManager;

class SeasonPassTest : public GameTest {
protected:
    // Every test starts with the scene in place; one that restarts the game has to call LoadPass
    // again.
    SeasonPassTest() { LoadPass(); }

    void LoadPass() {
        LoadGameScene(R"(
- use: popups/Root
  children: [{name: WarPassUI, use: warpass/WarPassUI, active: false}]
- WarpassManager: {})");
    }

    /// The track of the ladder's first card, which the shipped ladder reaches at 500 XP.
    static Ref<SceneNode> FirstCardTrack(std::string_view track) {
        // Looks the card up anew on each call, so the nodes are the current ones after a restart
        // or a reopened popup.
        return Scenes::FindNode("Steps")->FindDescendant("Content")->Children().at(0)->FindChild(track);
    }
    static bool Shows(std::string_view track, std::string_view part) {
        return FirstCardTrack(track)->FindChild(part)->IsActiveSelf();
    }
    // IDs of claimed rewards from both tracks, in the order they were taken.
    static const std::vector<int32_t>& Claimed() { return Save().warpassUserData->progressDatas; }
};

TEST_F(SeasonPassTest, AReachedStepPaysOnceOnEachTrackAndStaysClaimed) {
    const auto& step = WarpassManager::Instance()->WarPassDataList()->warpassObjective.at(0);
    // Exactly the required XP must be enough to reach the step.
    Managers::RankedManager::Instance()->AddXp(step.RequiredXp);
    const int32_t coins = UIDataMediator::Instance()->CurrentCoins();
    const int32_t gems = UIDataMediator::Instance()->CurrentDiamonds();

    PopupManager::Instance()->OpenWarPassPopup();
    for (const char* track : {"Free", "Second"}) {
        EXPECT_TRUE(Shows(track, "Claim")) << track;
        EXPECT_FALSE(Shows(track, "Locked")) << track;
        // Claims through the button as a player would, so the card has to update itself while the
        // popup stays open.
        FirstCardTrack(track)->FindChild("Claim")->Get<Button>()->Click();
        EXPECT_FALSE(Shows(track, "Claim")) << track;
        EXPECT_TRUE(Shows(track, "Taken")) << track;
    }
    // The free track pays coins and the second track gems, each by its own amount.
    EXPECT_EQ(UIDataMediator::Instance()->CurrentCoins(), coins + step.warpassReward.FreeAmount);
    EXPECT_EQ(UIDataMediator::Instance()->CurrentDiamonds(), gems + step.warpassReward.SecondAmount);
    // Each track stores its own ID, so claiming one does not use up the other.
    EXPECT_THAT(Claimed(), testing::ElementsAre(step.warpassReward.freeID, step.warpassReward.secondID));

    // The card is rebuilt from the save: both rewards must show as taken, and reopening must not
    // add further IDs.
    Restart();
    LoadPass();
    PopupManager::Instance()->OpenWarPassPopup();
    for (const char* track : {"Free", "Second"}) {
        EXPECT_FALSE(Shows(track, "Claim")) << track;
        EXPECT_TRUE(Shows(track, "Taken")) << track;
    }
    EXPECT_EQ(Claimed().size(), 2U);
}

TEST_F(SeasonPassTest, AnUnreachedStepIsLockedAndAnItemPaysOnePieceWhateverItsAmount) {
    // No XP has been added, so the first step is out of reach.
    PopupManager::Instance()->OpenWarPassPopup();
    EXPECT_TRUE(Shows("Free", "Locked"));
    EXPECT_FALSE(Shows("Free", "Claim"));

    const auto timeStopper = Assets::Load<Game::Inventory::Item>("ScriptObjects/Items/PowerUps/Timestopper");
    const int32_t held = GeneralInventory::FindItemCount(timeStopper->itemName);
    WarpassObjective step;
    // A step made by hand with an ID of its own; the 7 shows that the amount is ignored for an
    // item.
    step.warpassReward = {.freeID = 90, .FreeRewardItem = timeStopper, .FreeAmount = 7};
    WarpassManager::Instance()->RewardFreeItem(step);
    EXPECT_EQ(GeneralInventory::FindItemCount(timeStopper->itemName), held + 1);
    // The payment is remembered under ID 90 only. The ladder's first reward can still be given,
    // and this check says so although the card above is locked, so it does not tell whether a step
    // is reached.
    EXPECT_TRUE(WarpassManager::Instance()->CheckFreeRewardHasTaken(90));
    EXPECT_TRUE(WarpassManager::Instance()->CheckCanRewardItem(
        WarpassManager::Instance()->WarPassDataList()->warpassObjective.at(0)));
}

}  // namespace
