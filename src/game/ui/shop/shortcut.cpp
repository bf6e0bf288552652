/*
 * Sells something for diamonds by running a callback once they are paid. Set diamondAmount before
 * the node is enabled, since OnEnable picks the button text from it.
 */
#include "game/ui/shop/shortcut.h"

#include "engine/ui/text.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(Shortcut) {
    FIELD(headerText).Required();
    FIELD(countPromptText).Required();
    FIELD(countText).Required();
    FIELD(buttonText).Required();
    OPERATION(UseDiamonds);
}

void Shortcut::ChooseButtonText() {
    // Holding exactly the amount is enough: 10 diamonds for a price of 10 read "Use".
    buttonText->text = UIDataMediator::Instance()->CurrentDiamonds() < diamondAmount ? "Buy Gems" : "Use";
}

void Shortcut::UseDiamonds() {
    Node()->SetActive(false);
    if (UIDataMediator::Instance()->DoDiamondTransaction(diamondAmount)) {
        // The callback is cleared before it runs, so it cannot run twice and may itself set a new
        // one.
        if (const auto callback = std::exchange(callbackDelegate, nullptr)) callback();
    } else {
        PopupManager::Instance()->ClosePopup();
        UIManager::Instance()->OpenDiamondShop();
    }
}

}  // namespace UI::MainScreen::Popups
