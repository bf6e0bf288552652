/*
 * Plays battles to a win and walks through the result panel, checking the loot cards, what is
 * granted and saved, the scene that follows and the analytics. The usual path is Win, then Next
 * for each page, then a look at the cards or the save. Tests that need known loot change the first
 * win's box before they call Win, since the drops are drawn from it.
 */
#include "game/battle/flow/result/combat_over_panel.h"

#include "game/battle/flow/result/views/you_died_ui.h"
#include "game/economy/items/chest.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/lives/lives_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/loot/loot_card.h"
#include "game/ui/loot/lootbox_controller.h"
#include "rig_test.h"
#include "support/analytics_log.h"

namespace {

using Game::Inventory::GeneralInventory;
using Game::Inventory::Item;
using Game::Levels::LevelProgressManager;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;
using UI::Loot::LootCard;
using Grade = Item::ItemGrade;

class CombatOverPanelTest : public RigTest {
protected:
    /// Held, so that what a test changes in it lasts through the scene changes.
    Game::Rewards::LootBox& FirstWinBox() {
        if (!firstWinBox)
            firstWinBox = Assets::Load<Game::Rewards::LootBox>("ScriptObjects/Rewards/LootBoxes/LootBox_G1");
        return *firstWinBox;
    }

    // The wait gives the panel time to appear; Next and the tests use CombatOverPanel::Instance()
    // right afterwards.
    void Win() {
        StartBattle();
        Director().OnAllGoalsCompleted();
        Wait(3.1);
    }
    void Next() {
        UI::CombatOverPanel::Instance()->NextButton();
        Wait(0.6);
    }

private:
    std::shared_ptr<Game::Rewards::LootBox> firstWinBox;
};

TEST_F(CombatOverPanelTest, EqualDropsShareACardThatShowsWhatWasGranted) {
    // Without energy, the cards after the coins are all power-ups from the pool, which the lookup
    // in `before` relies on: at() throws for any other name.
    FirstWinBox().energyDropChance = 0;
    const Game::Rewards::DropTuple sureDrop{1, 100, {{Item::ItemType::PowerUp, Grade::Tier1, 100}}};
    // Twelve certain drops from one grade, so that a pool with fewer items must repeat some.
    FirstWinBox().possibleDrops.assign(12, sureDrop);
    const auto pool = Game::Inventory::ItemHelper::GetPowerups(Grade::Tier1);
    std::map<std::string, int32_t> before;
    for (const auto& item : pool) before[item->itemName] = GeneralInventory::FindItemCount(item->itemName);
    const int32_t coinsBefore = Save().topBarData->coins;

    Win();
    Next();
    Next();
    const auto cards = Scenes::FindAll<LootCard>();
    ASSERT_GT(cards.size(), 1u);
    // The first card shows the coins. The comparison is with the change in the save, so the random
    // amount need not be known.
    EXPECT_EQ(cards[0]->ItemCount, Save().topBarData->coins - coinsBefore);
    for (const Ref<LootCard> card : std::span(cards).subspan(1)) {
        EXPECT_EQ(card->ItemCount, GeneralInventory::FindItemCount(card->ItemName) - before.at(card->ItemName));
    }
    // Merging equal drops must add up on the card and not in the items themselves, which the pool
    // shares.
    for (const auto& item : pool) EXPECT_EQ(item->count, 1);
}

TEST_F(CombatOverPanelTest, HomeBeforeTheLootPageStillGrantsTheLootOnce) {
    FirstWinBox().energyDropChance = 0;
    FirstWinBox().possibleDrops.assign(3, {1, 100, {{Item::ItemType::PowerUp, Grade::Tier1, 100}}});
    const auto pool = Game::Inventory::ItemHelper::GetPowerups(Grade::Tier1);
    // Sums over the whole grade, as the draw may pick any of its items.
    const auto held = [&] {
        int32_t total = 0;
        for (const auto& item : pool) total += GeneralInventory::FindItemCount(item->itemName);
        return total;
    };
    const int32_t coinsBefore = Save().topBarData->coins, itemsBefore = held();

    Win();
    // Leaves straight from the first page, without Next, so the loot page never opens.
    UI::CombatOverPanel::Instance()->GoMainMenu();
    ASSERT_TRUE(WaitForScene("MainSceneNew"));
    // The coins are random, between twice the box's minimum and twice its maximum. The item count
    // is exact: three drops must add three, where a second grant would make it six.
    EXPECT_GE(Save().topBarData->coins - coinsBefore, 2 * FirstWinBox().coinsMin);
    EXPECT_LE(Save().topBarData->coins - coinsBefore, 2 * FirstWinBox().coinsMax);
    EXPECT_EQ(held() - itemsBefore, 3);
}

TEST_F(CombatOverPanelTest, TheRowHoldsSixCardsAndDoublingAddsTheCoinsOnce) {
    Win();
    const auto box = On<UI::Loot::LootboxController>("Loot");
    // Coins and energy take the first two of the six cards, so the five drops cannot each have a
    // card of their own.
    const UI::Loot::LootboxController::Drops drops(5,
                                                   {1, Game::Inventory::ItemHelper::GetPowerups(Grade::Tier1).at(0)});
    const int32_t coinsBefore = Save().topBarData->coins;
    // The second opening shows the doubled coins, 12000 instead of 6000, and its coin card changes
    // from Tier2 to Tier1.
    for (const auto& [multiplier, grade] : {std::pair(1, Grade::Tier2), std::pair(2, Grade::Tier1)}) {
        box->OpenLootbox(drops, 6000, 3, multiplier, true);
        Wait(6.2);
        const auto cards = Scenes::FindAll<LootCard>();
        ASSERT_EQ(cards.size(), 6u);
        EXPECT_EQ(cards[0]->ItemCount, 6000 * multiplier);
        EXPECT_EQ(cards[0]->Rarity, grade);
        EXPECT_EQ(cards[1]->ItemName, "Energy");
        EXPECT_NEAR(cards[5]->Node()->LocalPosition().x, 750, 0.1);
        EXPECT_TRUE(cards[5]->Node()->FindChild("Front")->IsActive());
    }
    KillAndRelaunch();
    PassSplash();
    // Read after a relaunch, so this is what reached the save. The two openings show 6000 and
    // 12000 coins, yet together they may add just 6000.
    EXPECT_EQ(Save().topBarData->coins, coinsBefore + 6000);
}

TEST_F(CombatOverPanelTest, NextStartsOnlyAnOpenLevelThatALifePaysFor) {
    struct Case {
        int32_t nextId, lives;
        std::string scene;
    };
    // Level 5 starts with a life and not without one; 27 and 28 lead to the main scene even with
    // lives to spare.
    for (const Case& wanted : {Case{5, 2, "MVillageSiege"}, Case{5, 0, "MainSceneNew"}, Case{27, 2, "MainSceneNew"},
                               Case{28, 2, "MainSceneNew"}}) {
        const auto progress = LevelProgressManager::Instance();
        progress->UnlockLevelByIndex(4);
        progress->NextLevelID = wanted.nextId;
        Win();
        Next();
        Next();
        // Lives are topped up first and then used up one by one, so each case has its exact number
        // whatever the case before left.
        LivesManager::Instance()->GiveLives(2, LivesManager::EnergyGainType::Normal);
        while (LivesManager::Instance()->Lives() > wanted.lives) LivesManager::Instance()->ConsumeLife();
        UI::CombatOverPanel::Instance()->NextButton();
        ASSERT_TRUE(WaitForScene(wanted.scene)) << wanted.nextId;
        // Starting a level costs one life, 2 to 1, while going back to the main scene costs none.
        EXPECT_EQ(LivesManager::Instance()->Lives(), wanted.lives - (wanted.scene == "MainSceneNew" ? 0 : 1));
    }
}

TEST_F(CombatOverPanelTest, AWinPostsItsScoreWithTheScenesPlaceInTheBuild) {
    const auto progress = LevelProgressManager::Instance();
    progress->CurrentLevelID = progress->IndexToID(2);
    // Loads a bare rig under a real scene's name, because the posted score depends on that name.
    LoadScene("- {use: battle/Rig}\n- {name: Field, position: [0, -0.5, 50], BoxCollider: {size: [100, 1, 100]}}",
              "MVillageSquare");
    Director().OnAllGoalsCompleted();
    Wait(3.1);
    const std::vector<Value> scores = AnalyticsNamed("analytics", "event", "post_score");
    ASSERT_EQ(scores.size(), 1u);
    // The level posted is the loaded scene's place in the build, 7, and not the index 2 chosen
    // above. A name that is not in the build gives -1.
    EXPECT_EQ(scores[0]["parameters"]["level"].AsInt(), Scenes::BuildIndex("MVillageSquare"));
    EXPECT_EQ(Scenes::BuildIndex("MVillageSquare"), 7);
    EXPECT_EQ(Scenes::BuildIndex("Nowhere"), -1);
}

TEST_F(CombatOverPanelTest, ContentCanTellTheBackendWhichRewardAnAdOffered) {
    Win();
    Wait(1);
    // A win alone must not log this, after a second's grace for late messages; otherwise the wait
    // below would pass without the call.
    ASSERT_FALSE(WasLogged("AdAnalyze:"));
    UI::CombatOverPanel::Instance()->SendInGameAdRewardData("Energy");
    EXPECT_TRUE(WaitUntil([this] { return WasLogged("AdAnalyze:"); }, 5));
}

// The rolls show that the grades do not follow one another in order: Tier3 lies between Tier1 and
// Tier2. Tier1 still holds at 0.7 and has given way by 0.75. The function is static, so no battle
// is needed.
TEST(YouDiedUITest, TheAdMostlyLendsTheCommonestPowerUp) {
    EXPECT_EQ(UI::YouDiedUI::GradeOfLentPowerup(0.7f), Grade::Tier1);
    EXPECT_EQ(UI::YouDiedUI::GradeOfLentPowerup(0.75f), Grade::Tier3);
    EXPECT_EQ(UI::YouDiedUI::GradeOfLentPowerup(0.81f), Grade::Tier2);
}

}  // namespace
