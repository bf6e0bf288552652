#include "game/online/social/url_buttons.h"

#include "game/ui/framework/popup_manager.h"
#include "platform/services/desktop.h"
#include "platform/storage/config.h"

DEFINE_TYPE(UrlButtons) {
    OPERATION(RateButtonClick);
    OPERATION(UpdateGameButtonClick);
    OPERATION(UpdateLikeButtonClick);
}

void UrlButtons::Open(std::string_view setting) {
    const std::string address = platform::Config::Get(setting);
    // A link that opens nothing must not look like a button that does nothing.
    platform::Desktop::OpenAddress(address, this, [address] {
        using UI::MainScreen::Popups::PopupManager;
        if (const auto popups = PopupManager::Instance()) {
            popups->OpenErrorPopup("This link could not be opened here. Visit " + address + " in a browser.");
        }
    });
}

void UrlButtons::RateButtonClick() { Open("storePageAddress"); }

void UrlButtons::UpdateGameButtonClick() { Open("storePageAddress"); }

void UrlButtons::UpdateLikeButtonClick() { Open("socialPageAddress"); }
