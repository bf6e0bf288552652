/*
 * Checks what a shop tile offers, as text and as a purchase. The fixture fills the wallet, opens
 * the power-up tab and keeps its first tile; the tests then overwrite that tile's fields and read
 * them back through OfferContents or by buying. Text, cards, inventory and wallet must all tell
 * the same story.
 */
#include "engine/ui/text.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_bundle.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/shop/offer_contents.h"
#include "game/economy/shop/panel_item.h"
#include "game/ui/loot/loot_card.h"
#include "menu_test.h"

namespace {

using Game::Inventory::GeneralInventory;

/// The shop's power-up tab, with a wallet that pays for anything.
class ShopOffersTest : public MenuTest {
protected:
    ShopOffersTest() {
        Save().topBarData->coins = 100000;
        UIManager::Instance()->OpenPowerupShop();
        Wait(0.5);
        tile = Scenes::FindNode("Offer1")->GetInChildren<PanelItem>();
    }

    /// Buys what the tile offers and gives the names on the cards shown for it.
    std::vector<std::string> Buy() {
        tile->StartBuyingProcess();
        Wait(0.5);
        std::vector<std::string> cards;
        // Inactive cards are included, so a card that was made but is not on show would also be
        // listed and fail the comparison.
        for (const Ref<UI::Loot::LootCard>& card : Scenes::FindAll<UI::Loot::LootCard>(Inactive::Include))
            cards.push_back(card->ItemName);
        return cards;
    }

    Ref<PanelItem> tile;
};

TEST_F(ShopOffersTest, AnOfferOfSeveralKindsGrantsAndShowsTheFirstKindAlone) {
    const std::string item = tile->ItemToProcess->itemName;
    const int32_t held = GeneralInventory::FindItemCount(item);
    tile->ItemCount = 2;
    // The tile now holds both an item and coins. The item comes first, so the 500 coins must be
    // neither listed nor granted.
    tile->CoinsToProcess = 500;
    const OfferContents contents(*tile);
    EXPECT_EQ(contents.coins, 0);
    EXPECT_THAT(contents.PowerUpLines(), testing::ElementsAre("2x " + item));

    // Read after the tile is changed and just before buying. The balance must fall by exactly the
    // price, which would not hold if the offer's 500 coins were paid out too.
    const int32_t coins = Save().topBarData->coins;
    EXPECT_THAT(Buy(), testing::ElementsAre(item));
    EXPECT_EQ(GeneralInventory::FindItemCount(item), held + 2);
    EXPECT_EQ(Save().topBarData->coins, coins - static_cast<int32_t>(tile->RealMoney));
}

TEST_F(ShopOffersTest, OnlyEveryPowerUpInOneCountIsAll) {
    auto bundle = std::make_shared<Game::Inventory::ItemBundle>();
    for (const auto& kind : Game::Inventory::ItemHelper::GetAllPowerups()) bundle->BundleItems.push_back({3, kind});
    // The single item is cleared so that the bundle is what the tile offers.
    tile->ItemToProcess = nullptr;
    tile->ItemBundleToProcess = bundle;
    EXPECT_THAT(OfferContents(*tile).PowerUpLines(), testing::ElementsAre("3x ALL Powerups"));

    // The tile shares this bundle, so the removal reaches it too. With one kind missing the
    // summary line must give way to one line for each kind left.
    bundle->BundleItems.pop_back();
    const OfferContents oneKindShort(*tile);
    EXPECT_EQ(oneKindShort.PowerUpLines().size(), bundle->BundleItems.size());
    EXPECT_EQ(oneKindShort.PowerUpLines().front(), "3x " + bundle->BundleItems.front().InventoryItem->itemName);
}

}  // namespace
