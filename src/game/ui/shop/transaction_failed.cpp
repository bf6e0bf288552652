/*
 * Explains a refused payment and can lead on to the matching currency shop. ItemSprite must be set
 * before the popup is enabled, because OnEnable reads it, while SetUsedCurrency fills in the texts
 * and the currency picture.
 */
#include "game/ui/shop/transaction_failed.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace UI::MainScreen::Popups {

using Assets::Scripts::UI::MainScreen::Shop::ShopManager;

DEFINE_TYPE(TransactionFailed) {
    FIELD(DescriptionText).Required();
    FIELD(CountText).Required();
    FIELD(ConfirmButton).Required();
    FIELD(CurrencyImage).Required();
    FIELD(ItemImage).Required();
    OPERATION(OnGetMoreButtonClick);
    OPERATION(OnCloseButtonClick);
}

void TransactionFailed::SetUsedCurrency(std::shared_ptr<Currency> currency) {
    _currency = std::move(currency);
    // Without a currency the texts stay as they were, and OnGetMoreButtonClick does nothing.
    if (!_currency) return;
    DescriptionText->text = LacksCoins() ? "You don't have enough coins to complete this transaction"
                                         : "You don't have enough diamonds to complete this transaction";
    CountText->text = "x " + FormatNumber(CurrencyAmount);
    CurrencyImage->picture = _currency->SymbolIcon;
}

void TransactionFailed::OnEnable() {
    ItemImage->picture = ItemSprite;
    ItemImage->Node()->SetActive(ItemSprite != nullptr);
    // A battle has no menu, and is never left from here.
    ConfirmButton->SetActive(static_cast<bool>(UIManager::Instance()));
}

void TransactionFailed::OnDisable() {
    // Clears ShopManager's listeners, where ShopDataMediator leaves its retries. The check avoids
    // asking for a manager that no longer exists.
    if (ShopManager::InstanceExists()) ShopManager::Instance()->ClearAllListener();
}

void TransactionFailed::OnGetMoreButtonClick() {
    // Has to come first, as LacksCoins dereferences the currency. UIManager needs no check here
    // because OnEnable hides the button when there is none.
    if (!_currency) return;
    LacksCoins() ? UIManager::Instance()->OpenCoinShop() : UIManager::Instance()->OpenDiamondShop();
    PopupManager::Instance()->ClosePopup();
}

void TransactionFailed::OnCloseButtonClick() { PopupManager::Instance()->ClosePopup(); }

}  // namespace UI::MainScreen::Popups
