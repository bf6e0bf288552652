#include "game/online/accounts/login_error_message_manager.h"

#include "engine/ui/text.h"

DEFINE_TYPE(LoginErrorMessageManager) {
    FIELD(errorMessageParent).Required();
    FIELD(errorMessageLabel).Required();
}

void LoginErrorMessageManager::SetErrorMessage(bool visible, const std::string& message) {
    // One that was made on demand has no line.
    if (!errorMessageParent) return;
    errorMessageParent->SetActive(visible);
    errorMessageLabel->SetText(message);
}
