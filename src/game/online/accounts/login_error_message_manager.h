#pragma once

#include "game/core/singleton.h"

class Text;

/// The sign-in screen's line for status and error texts.
class LoginErrorMessageManager : public AutoCleanupSingleton<LoginErrorMessageManager> {
    DECLARE_TYPE(LoginErrorMessageManager, AutoCleanupSingleton<LoginErrorMessageManager>);

public:
    void SetErrorMessage(bool visible, const std::string& message);

private:
    Ref<SceneNode> errorMessageParent;
    Ref<Text> errorMessageLabel;
};
