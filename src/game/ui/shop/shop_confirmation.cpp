/*
 * Turns one confirmed shop tile into a call on ShopDataMediator, which takes the payment and
 * grants the goods. TakeOffer copies price and goods from the tile and has to run before
 * OnConfirmByPass, which buys from those copies. A chest takes a longer path: once bought, it is
 * also reported and opened.
 */
#include "game/ui/shop/shop_confirmation.h"

#include "game/economy/items/chest.h"
#include "game/economy/shop/offer_contents.h"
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
    using Goods = OfferContents::Goods;
    const auto shop = ShopDataMediator::Instance();
    // The tile passed in decides the kind of goods, but goods and price come from the copies that
    // TakeOffer made, so both must stem from the same tile. Otherwise the bundle or hero
    // dereferenced below could be null.
    switch (OfferContents::GoodsOf(panelItem)) {
        case Goods::Chest: return BuyAndOpenChest();
        case Goods::Item:
            // Of these purchases, this one alone passes on the retry, the follow-up and the
            // in-battle flag.
            return shop->BuyItem(UsedCurrency, ItemCost, itemToProcess, ItemCount, std::move(beforeBoughtProcessAction),
                                 beforeBoughtProcessPurAction, inGamePurchase);
        case Goods::Bundle: return shop->BuyItemBundle(UsedCurrency, ItemCost, *itemBundleToProcess);
        case Goods::Coins: return shop->BuyCurrency(UsedCurrency, ItemCost, Coins, coinToProcess);
        case Goods::Diamonds: return shop->BuyCurrency(UsedCurrency, ItemCost, Gems, diamondsToProcess);
        case Goods::Hero: return shop->BuyHero(UsedCurrency, ItemCost, *heroToProcess, panelItem);
        case Goods::Nothing: return false;
    }
    return false;
}

bool ShopConfirmation::BuyAndOpenChest() {
    const auto chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(itemToProcess);
    // An item that is not a chest fails the cast and returns before anything is charged. A refused
    // payment stops here too, so the popup does not open for an unpaid chest.
    if (!chest || !ShopDataMediator::Instance()->BuyItem(UsedCurrency, ItemCost, chest, ItemCount)) return false;
    Managers::EventManager::Instance()->InvokeEarnCurrency(ItemCost, chest->itemName, "diamonds", "");
    PopupManager::Instance()->OpenShopChestPopup(0, 0, ChestOpener::OpenMode::OpenUnlocked, nullptr, chest);
    return true;
}

}  // namespace UI::MainScreen::Popups
