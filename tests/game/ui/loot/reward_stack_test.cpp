/*
 * Checks how collected rewards become cards, how the cards are stacked and graded, and how taps
 * deal them into a row. Each test opens the collect-all popup, hands its controller the drops,
 * coins and diamonds, and waits for the cards before reading them. Taps then deal one card each,
 * and a further tap on the empty pile closes the popup.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/economy/items/item_helper.h"
#include "game/ui/armory/menu_test.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_controller.h"
#include "game/ui/loot/loot_card.h"

namespace UI::Loot {
namespace {

using Game::Inventory::Item;
using Grade = Item::ItemGrade;

class RewardStackTest : public MenuTest {
protected:
    static Ref<ChestController> CollectAll() {
        MainScreen::Popups::PopupManager::Instance()->OpenCollectAllPopup();
        return On<ChestController>("CollectAllOpener");
    }
    static std::vector<Ref<LootCard>> Cards() { return Scenes::FindAll<LootCard>(); }
    // Gives the first card of that name, or an empty reference. The callers use the result at
    // once, so the card must exist by then.
    static Ref<LootCard> CardNamed(std::string_view name) {
        for (const Ref<LootCard>& card : Cards()) {
            if (card->ItemName == name) return card;
        }
        return {};
    }
    static int32_t SortOrderOf(std::string_view name) {
        return CardNamed(name)->Node()->FindDescendant("Front")->Get<Canvas>()->sortOrder.value_or(0);
    }
};

TEST_F(RewardStackTest, EqualDropsShareACardAndTheRowIsDealtCoinsFirst) {
    const auto powerups = Game::Inventory::ItemHelper::GetAllPowerups();
    ASSERT_GE(powerups.size(), 2u);
    const auto first = powerups.at(0), second = powerups.at(1);
    const Ref<ChestController> table = CollectAll();
    // The amounts are coins, then diamonds: 500 and 21. With the two equal drops merged, that
    // makes four cards.
    table->CreateObjCards({first, first, second}, 500, 21);
    Wait(0.6);

    ASSERT_EQ(Cards().size(), 4u);
    EXPECT_EQ(CardNamed(first->itemName)->ItemCount, 2);
    EXPECT_EQ(CardNamed(second->itemName)->ItemCount, 1);
    // The doubled count belongs to the card alone; the item that the drops share must keep its
    // own.
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(CardNamed("Coins")->Rarity, Grade::Tier1);
    EXPECT_EQ(CardNamed("Diamonds")->Rarity, Grade::Tier2);
    // The drops count up from 1001; the diamonds skip one order, and the coins take the next.
    const std::vector<std::pair<std::string, int32_t>> stacked{
        {first->itemName, 1001}, {second->itemName, 1002}, {"Diamonds", 1004}, {"Coins", 1005}};
    for (const auto& [name, order] : stacked) EXPECT_EQ(SortOrderOf(name), order) << name;

    // The top of the pile goes to the left end of the row.
    for (int32_t tap = 0; tap < 4; ++tap) table->ShowNextCard();
    Wait(1.5);
    // The cards lie 400 apart around the middle, so four of them start at -1.5 times 400, which is
    // -600.
    const std::vector<std::pair<std::string, float>> row{
        {"Coins", -600}, {"Diamonds", -200}, {second->itemName, 200}, {first->itemName, 600}};
    for (const auto& [name, x] : row) {
        EXPECT_NEAR(CardNamed(name)->Node()->LocalPosition().x, x, 0.5f) << name;
        EXPECT_NEAR(CardNamed(name)->Node()->LocalPosition().y, 90, 0.5f) << name;
    }

    // The fifth tap finds no card left to deal and closes the popup.
    table->ShowNextCard();
    Wait(0.2);
    EXPECT_FALSE(table->Node()->IsActive());
}

TEST_F(RewardStackTest, DiamondsAndCoinsTakeTheGradeOfTheirAmount) {
    // The rows sit on both sides of each limit: diamonds change grade at 21 and 40, coins at 3001
    // and 10000.
    const std::vector<std::tuple<int32_t, int32_t, Grade>> amounts{
        {20, 3000, Grade::Tier1}, {21, 3001, Grade::Tier2}, {39, 9999, Grade::Tier2}, {40, 10000, Grade::Tier3}};
    for (const auto& [diamonds, coins, grade] : amounts) {
        CollectAll()->CreateObjCards({}, coins, diamonds);
        Wait(0.6);
        EXPECT_EQ(CardNamed("Diamonds")->Rarity, grade) << diamonds;
        EXPECT_EQ(CardNamed("Coins")->Rarity, grade) << coins;
        // Without drops the skipped order is 1001 itself, so the diamonds get 1002 and the coins
        // 1003.
        EXPECT_EQ(SortOrderOf("Diamonds"), 1002);
        EXPECT_EQ(SortOrderOf("Coins"), 1003);
        // Closed before the next round, so that the lookup by name does not meet this round's
        // cards.
        MainScreen::Popups::PopupManager::Instance()->ClosePopup();
        Wait(0.2);
    }
}

TEST_F(RewardStackTest, ALoneCardIsDealtToTheMiddleAndAnEmptyStackClosesAtTheFirstTap) {
    const Ref<ChestController> table = CollectAll();
    // Zero diamonds make no card, which leaves the coins alone in the pile.
    table->CreateObjCards({}, 500, 0);
    Wait(0.6);
    ASSERT_EQ(Cards().size(), 1u);
    table->ShowNextCard();
    Wait(1.5);
    // A single card has no neighbours to make room for, so it lies at 0.
    EXPECT_NEAR(CardNamed("Coins")->Node()->LocalPosition().x, 0, 0.5f);

    table->ShowNextCard();
    Wait(0.2);
    const Ref<ChestController> empty = CollectAll();
    empty->CreateObjCards({}, 0, 0);
    Wait(0.6);
    EXPECT_TRUE(Cards().empty());
    // With nothing to deal, the first tap already does what the tap after the last card does
    // elsewhere.
    empty->ShowNextCard();
    Wait(0.2);
    EXPECT_FALSE(empty->Node()->IsActive());
}

}  // namespace
}  // namespace UI::Loot
