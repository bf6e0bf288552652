/*
 * Compares the typed text with the configured promo code and then either opens the collect-all
 * popup or shows an error in place.
 */
#include "game/online/social/promo_code_panel.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/config.h"

using UI::MainScreen::Popups::PopupManager;

DEFINE_TYPE(PromoCodePanel) {
    FIELD(usernameInput).Required();
    FIELD(infoText).Required();
    FIELD(ConfirmButton).Required();
    FIELD(CloseButton);
    OPERATION(EnterPromoCode);
    OPERATION(ClosePanel);
}

void PromoCodePanel::OnEnable() {
    infoText->text.clear();
    // Paired with OnDisable; without that, each reopening would add another handler and one press
    // would check the code several times.
    ConfirmButton->onClick.Subscribe(this, [this] { EnterPromoCode(); });
}

void PromoCodePanel::OnDisable() {
    if (ConfirmButton) ConfirmButton->onClick.UnsubscribeAll();
}

void PromoCodePanel::EnterPromoCode() {
    // Letter case and blanks count.
    if (usernameInput->Value() == platform::Config::Get("promoCode"))
        return PopupManager::Instance()->OpenCollectAllPopup();
    WrongCode();
}

// The popup and the typed text stay, so the player can correct the code; the message goes at the
// next OnEnable.
void PromoCodePanel::WrongCode() { infoText->text = "Code is not valid!"; }

void PromoCodePanel::ClosePanel() {
    usernameInput->SetValue("");
    PopupManager::Instance()->ClosePopup();
}
