/*
 * Keeps the message only in the text element itself, and leaves closing to the popup manager,
 * which hides whichever popup is active.
 */
#include "game/ui/framework/error_popup.h"

#include "engine/ui/text.h"
#include "game/ui/framework/popup_manager.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(ErrorPopup) {
    FIELD(errorTextMesh).Required();
    OPERATION(ClosePopup);
}

std::string ErrorPopup::ErrorText() const { return errorTextMesh->text; }
void ErrorPopup::SetErrorText(const std::string& message) { errorTextMesh->text = message; }
void ErrorPopup::ClosePopup() { PopupManager::Instance()->ClosePopup(); }

}  // namespace UI::MainScreen::Popups
