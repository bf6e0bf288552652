#include "game/ui/shop/shop_confirmation.h"

#include "game/economy/items/chest.h"
#include "game/economy/shop/panel_item.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/shop/shop_data_mediator.h"

namespace UI::MainScreen::Popups {

using Mediator::ShopDataMediator;

DEFINE_TYPE(ShopConfirmation) {}

void ShopConfirmation::TakeOffer(const PanelItem& tile) {
    itemToProcess = tile.ItemToProcess;
    ItemCount = tile.ItemCount;
    itemBundleToProcess = tile.ItemBundleToProcess;
    coinToProcess = tile.CoinsToProcess;
    diamondsToProcess = tile.diamondsToProcess;
    heroToProcess = tile.HeroToProcess;
    ItemCost = tile.RealMoney;
    UsedCurrency = tile.usedCurrency;
}

bool ShopConfirmation::OnConfirmByPass(PanelItem& panelItem, Vec3 /*sourcePosition*/, Action beforeBoughtProcessAction,
                                       const Action& beforeBoughtProcessPurAction, bool inGamePurchase) {
    using enum ShopDataMediator::Currency::CurrencyType;
    const auto shop = ShopDataMediator::Instance();
    if (itemToProcess && itemToProcess->type == Game::Inventory::Item::ItemType::Chest) return BuyAndOpenChest();
    if (itemToProcess) {
        return shop->BuyItem(UsedCurrency, ItemCost, itemToProcess, ItemCount, std::move(beforeBoughtProcessAction),
                             beforeBoughtProcessPurAction, inGamePurchase);
    }
    if (itemBundleToProcess) return shop->BuyItemBundle(UsedCurrency, ItemCost, *itemBundleToProcess);
    if (coinToProcess > 0) return shop->BuyCurrency(UsedCurrency, ItemCost, Coins, coinToProcess);
    if (diamondsToProcess > 0) return shop->BuyCurrency(UsedCurrency, ItemCost, Gems, diamondsToProcess);
    return heroToProcess && shop->BuyHero(UsedCurrency, ItemCost, *heroToProcess, panelItem);
}

bool ShopConfirmation::BuyAndOpenChest() {
    const auto chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(itemToProcess);
    if (!chest || !ShopDataMediator::Instance()->BuyItem(UsedCurrency, ItemCost, chest, ItemCount)) return false;
    Managers::EventManager::Instance()->InvokeEarnCurrency(ItemCost, chest->itemName, "diamonds", "");
    PopupManager::Instance()->OpenShopChestPopup(0, 0, ChestOpener::OpenMode::OpenUnlocked, nullptr, chest);
    return true;
}

}  // namespace UI::MainScreen::Popups
