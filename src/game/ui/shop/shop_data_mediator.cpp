/*
 * Carries out purchases in a fixed order: charge the wallet, grant the goods, report the spending.
 * Pay is the gate, and when it refuses, the purchase ends before any goods are granted. BuyItem
 * and BuyCurrency can then leave a retry on one of ShopManager's two hooks, and a later currency
 * purchase in battle raises both. The mediator itself remembers just the info panel opened last.
 */
#include "game/ui/shop/shop_data_mediator.h"

#include "engine/scene/fault.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/heroes/hero.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_to_method_manager.h"
#include "game/economy/shop/panel_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/shop/shop_info_panel.h"

namespace UI::Mediator {
namespace {

using Assets::Scripts::UI::MainScreen::Shop::Currency;
using Assets::Scripts::UI::MainScreen::Shop::ShopManager;
using Game::Cards::UnlockManager;
using Game::Inventory::GeneralInventory;
using Game::Inventory::Item;
using MainScreen::Popups::PopupManager;
using States::CombatState;

// Added for each unit, so 2 units bought in battle raise the statistic by 6.
constexpr int32_t CountPerUnitBoughtInBattle = 3;
// Compared with the whole item name, spaces included.
constexpr std::string_view CountedPowerUps[] = {"Bomb Shower", "Explosive Ammo", "Time Stopper"};

// Any currency type other than Coins is charged as diamonds. A missing currency counts as unpaid
// and opens the same failure popup, so a true result also proves that the currency is not null.
// The callers rely on that when they dereference it for the report.
bool Pay(const std::shared_ptr<Currency>& currency, float price, const std::shared_ptr<Picture>& picture = nullptr) {
    const auto wallet = UIDataMediator::Instance();
    const bool isPaid =
        currency && (currency->Type == Currency::CurrencyType::Coins ? wallet->DoCoinTransaction(ToInt(price))
                                                                     : wallet->DoDiamondTransaction(ToInt(price)));
    if (!isPaid) PopupManager::Instance()->OpenTransactionFailedPopup(currency, price, picture);
    return isPaid;
}

// An empty retry is not subscribed, because raising the hook would then call an empty function.
void KeepForRetry(Event<>& hook, std::function<void()> retry) {
    if (retry) hook.Subscribe(ShopManager::Instance(), std::move(retry));
}

// The amount counts goods, not the price: 3 units of an item report 3, a bundle or a hero reports
// 1. The currency is the one paid with.
void ReportSpending(std::string_view goods, int32_t amount, const Currency& currency) {
    Managers::EventManager::Instance()->InvokeSpendCurrency(std::string(goods), amount,
                                                            std::string(NameOf(currency.Type)), "");
}

// Outside a battle this does nothing, so purchases in the menu leave the popups as they are.
void ReturnToBattle() {
    if (!CombatState::IsCurrent()) return;
    PopupManager::Instance()->ClosePopup();
    if (const auto bar = PowerUpButtonManager::Instance()) bar->UpdatePowerupButtons();
}

}  // namespace

DEFINE_TYPE(ShopDataMediator) {}

// A component that cannot claim the instance destroys itself, so the present holder stays in
// place.
void ShopDataMediator::OnCreate() {
    if (!ClaimInstance()) Destroy();
}

bool ShopDataMediator::BuyItem(const std::shared_ptr<Currency>& currency, float costAmount,
                               const std::shared_ptr<Item>& itemToBuy, int32_t itemCount,
                               Action beforeBoughtProcessAction, const Action& beforeBoughtProcessPurAction,
                               bool inGamePurchase) {
    // The cost covers the whole purchase and is charged once, whatever the item count.
    if (!Pay(currency, costAmount, itemToBuy->Icon())) {
        if (CombatState::IsCurrent()) {
            KeepForRetry(ShopManager::Instance()->BeforeBoughtProcessItemAction, std::move(beforeBoughtProcessAction));
        }
        return false;
    }

    // A count of 0 or less still grants one unit, since the price has been paid by now.
    const int32_t units = std::max(itemCount, 1);
    for (int32_t unit = 0; unit < units; ++unit) {
        GeneralInventory::AddItem(itemToBuy);
        if (inGamePurchase) CountPowerUp(*itemToBuy, "PurchasedCount", CountPerUnitBoughtInBattle);
        // Called for each unit, after that unit has been added to the inventory.
        Guarded("ShopDataMediator", [&] { ItemToMethodManager::RunHandlerOnce(itemToBuy->scriptMethodName); });
    }
    // Saved once for all units, before the popup closes and the caller's follow-up runs.
    GeneralInventory::SaveInventoryState();
    ReturnToBattle();
    ReportSpending(itemToBuy->itemName, units, *currency);
    if (beforeBoughtProcessPurAction) beforeBoughtProcessPurAction();
    return true;
}

bool ShopDataMediator::BuyItemBundle(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                                     const Game::Inventory::ItemBundle& bundle) {
    if (!Pay(priceCurrency, priceCost)) return false;
    // Once the price is paid, the result is what ReceiveItems returns. The report and the return
    // to battle follow either way.
    const bool isGranted = bundle.ReceiveItems();
    ReportSpending(bundle.Name, 1, *priceCurrency);
    ReturnToBattle();
    return isGranted;
}

bool ShopDataMediator::BuyCurrency(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                                   Currency::CurrencyType currencyTypeToBuy, int32_t amountToBuy,
                                   Action beforeBoughtProcessAction) {
    const auto hooks = ShopManager::Instance();
    if (!Pay(priceCurrency, priceCost)) {
        KeepForRetry(hooks->BeforeBoughtProcessCoinAction, std::move(beforeBoughtProcessAction));
        return false;
    }

    // Gems go to the diamond balance, and any other type counts as coins.
    if (currencyTypeToBuy == Currency::CurrencyType::Gems) {
        UIDataMediator::Instance()->AddDiamonds(amountToBuy);
    } else {
        UIDataMediator::Instance()->AddCoins(amountToBuy);
    }
    // Gives waiting purchases another try now that the wallet is fuller. The coin hook goes first
    // because an item may be waiting for coins: if coins for an item could not be bought for lack
    // of diamonds, buying diamonds first repeats the coin purchase, and the item's retry then
    // finds those coins.
    if (CombatState::IsCurrent()) {
        hooks->BeforeBoughtProcessCoinAction.Raise();
        hooks->BeforeBoughtProcessItemAction.Raise();
    }
    ReportSpending(NameOf(currencyTypeToBuy), amountToBuy, *priceCurrency);
    return true;
}

bool ShopDataMediator::BuyHero(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                               const Player::HeroSystem::Hero& heroToBuy, PanelItem& panelItem) {
    // Checked before Pay, so a hero who is already unlocked is not charged for again. No popup
    // opens in this case.
    if (UnlockManager::Instance()->GetHeroLockState(heroToBuy) == UnlockManager::LockState::Unlocked) return false;
    if (!Pay(priceCurrency, priceCost)) return false;
    UnlockManager::Instance()->UnlockHero(heroToBuy);
    panelItem.IsBoughtWithTween();
    ReportSpending(heroToBuy.name, 1, *priceCurrency);
    return true;
}

// Builds the key from the name without its spaces: "Bomb Shower" with "PurchasedCount" becomes
// "LevelBombShowerPurchasedCount". Any other item logs a warning and counts nothing.
void ShopDataMediator::CountPowerUp(const Item& item, std::string_view ending, int32_t amount) {
    if (std::find(std::begin(CountedPowerUps), std::end(CountedPowerUps), item.itemName) == std::end(CountedPowerUps)) {
        return Log::Warning("PowerUpAnalyse went wrong with {}", item.itemName);
    }
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger(
        fmt::format("Level{}{}", ReplaceAll(item.itemName, " ", ""), ending), amount);
}

void ShopDataMediator::OpenedInfoPanel(Ref<ShopInfoPanel> infoPanel) {
    // The last panel may be the one opening now. It is then turned to its front here, and OpenInfo
    // turns it back afterwards.
    if (_lastOpenedInfoPanel) _lastOpenedInfoPanel->FlipToFront();
    _lastOpenedInfoPanel = infoPanel;
}

}  // namespace UI::Mediator
