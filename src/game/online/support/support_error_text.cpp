/*
 * Closes the message popup through the popup manager; the two texts are public, for other code to
 * fill.
 */
#include "game/online/support/support_error_text.h"

#include "engine/ui/text.h"
#include "game/ui/framework/popup_manager.h"

DEFINE_TYPE(SupportErrorText) {
    FIELD(headerText).Required();
    FIELD(errorText).Required();
    OPERATION(Close);
}

void SupportErrorText::Close() { UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup(); }
