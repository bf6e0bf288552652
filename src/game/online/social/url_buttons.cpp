/*
 * Opens configured addresses in response to buttons and tells the player when one fails.
 */
#include "game/online/social/url_buttons.h"

#include "engine/ui/text.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/desktop.h"
#include "platform/storage/config.h"

DEFINE_TYPE(UrlButtons) {
    FIELD(messageText);
    OPERATION(RateButtonClick);
    OPERATION(UpdateGameButtonClick);
    OPERATION(UpdateLikeButtonClick);
}

void UrlButtons::Open(std::string_view setting) {
    // The callback below takes its own copy, since this local is gone once Open returns.
    const std::string address = platform::Config::Get(setting);
    // A link that opens nothing must not look like a button that does nothing.
    platform::Desktop::OpenAddress(address, this, [this, address] { TellFailure(address); });
}

void UrlButtons::TellFailure(const std::string& address) {
    const std::string message = "This link could not be opened here. Visit " + address + " in a browser.";
    if (messageText) {
        // The text is set before the node is shown, so an older message does not appear first.
        // With neither a label nor a popup manager, nothing is shown.
        messageText->SetText(message);
        Node()->SetActive(true);
    } else if (const auto popups = UI::MainScreen::Popups::PopupManager::Instance()) {
        popups->OpenErrorPopup(message);
    }
}

void UrlButtons::RateButtonClick() { Open("storePageAddress"); }

// Shares its setting with RateButtonClick, so changing that address moves both buttons.
void UrlButtons::UpdateGameButtonClick() { Open("storePageAddress"); }

void UrlButtons::UpdateLikeButtonClick() { Open("socialPageAddress"); }
