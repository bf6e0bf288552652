#pragma once

#include "engine/scene/component.h"

class Text;

/// An earlier social sign-in screen, kept although no scene uses it; it never starts the social network itself.
class SocialSignInScreen : public Component {
    DECLARE_TYPE(SocialSignInScreen, Component);

public:
    void LoginButton();
    void ExpressLoginButton();

private:
    void OnEnable() override;
    void AuthCallback();
};

/// An earlier Apple sign-in screen, kept although no scene uses it. Without the Apple manager, which it never makes,
/// it can only say that the platform is unsupported.
class PlatformSignInMenu : public Component {
    DECLARE_TYPE(PlatformSignInMenu, Component);

public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    void SignInWithAppleButtonPressed();
    void QuickLogin();

private:
    void SetLoadingMessage(const std::string& message);

    Ref<SceneNode> LoginMenu;
    Ref<SceneNode> GameMenu;
    Ref<Text> loadingMessage;
    /// Never set, as in every build so far.
    bool hasAppleManager = false;
};

/// An empty record of the sign-in.
class AuthDto : public Component {
    DECLARE_TYPE(AuthDto, Component);
};
