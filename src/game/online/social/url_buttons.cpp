#include "game/online/social/url_buttons.h"

#include "platform/services/desktop.h"
#include "platform/storage/config.h"

namespace {
void Open(std::string_view setting) { platform::Desktop::OpenAddress(platform::Config::Get(setting)); }
}  // namespace

DEFINE_TYPE(UrlButtons) {
    OPERATION(RateButtonClick);
    OPERATION(UpdateGameButtonClick);
    OPERATION(UpdateLikeButtonClick);
}

void UrlButtons::RateButtonClick() { Open("storePageAddress"); }

void UrlButtons::UpdateGameButtonClick() { Open("storePageAddress"); }

void UrlButtons::UpdateLikeButtonClick() { Open("socialPageAddress"); }
