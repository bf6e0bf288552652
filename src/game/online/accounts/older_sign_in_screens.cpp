/*
 * Provides two further sign-in screens that do not use AccountLogin. One signs in with the social
 * network, keeps a digest of the token and the user id in the preferences and loads the main
 * scene. The other only writes status texts into its loading message.
 */
#include "game/online/accounts/older_sign_in_screens.h"

#include "engine/base/digest.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "platform/services/social_network.h"
#include "platform/storage/preferences.h"

namespace {
namespace SocialNetwork = platform::SocialNetwork;
}  // namespace

DEFINE_TYPE(SocialSignInScreen) {
    OPERATION(LoginButton);
    OPERATION(ExpressLoginButton);
}

// Sets the time scale to 0 while the game is hidden and back to 1 when it is shown. Unsubscribing
// first keeps one handler however often the screen is enabled.
void SocialSignInScreen::OnEnable() {
    SocialNetwork::GameShown->Unsubscribe(this);
    SocialNetwork::GameShown->Subscribe(this, [](bool shown) { Time::SetScale(shown ? 1 : 0); });
}

void SocialSignInScreen::LoginButton() {
    SocialNetwork::SignIn({"public_profile", "email"}, this, [this](const SocialNetwork::Result&) { AuthCallback(); });
}

// Ignores the sign-in result and goes by the current token: if there is none, nothing is stored
// and the scene stays.
void SocialSignInScreen::AuthCallback() {
    const auto token = SocialNetwork::CurrentToken();
    if (!token) return Log::Info("User cancelled login");
    // Only a digest of the token is kept, so that the preferences never hold a credential.
    platform::Preferences::SetString("facebook-token", Sha256Hex(token->text));
    platform::Preferences::SetString("facebook-id", token->userId);
    for (const std::string& permission : token->permissions) Log::Info("Granted permission: {}", permission);
    Managers::GameManager::Instance()->SetScene("MainScene");
}

// Reports the stored login's status to the log alone; no scene or preference changes.
void SocialSignInScreen::ExpressLoginButton() {
    SocialNetwork::FetchLoginStatus(this, [](const SocialNetwork::Result& result) {
        switch (result.outcome) {
            case platform::Outcome::Fail: return Log::Info("Error: {}", result.error);
            case platform::Outcome::Cancel: return Log::Info("Failure: Access Token could not be retrieved");
            case platform::Outcome::Succeed: return Log::Info("Success: the stored login is still valid");
        }
    });
}

DEFINE_TYPE(PlatformSignInMenu) {
    FIELD(LoginMenu);
    FIELD(GameMenu);
    FIELD(loadingMessage);
    OPERATION(SignInWithAppleButtonPressed);
    OPERATION(QuickLogin);
}

// The label may be unset, in which case the message is dropped.
void PlatformSignInMenu::SetLoadingMessage(const std::string& message) {
    if (loadingMessage) loadingMessage->text = message;
}

void PlatformSignInMenu::SignInWithAppleButtonPressed() {
    SetLoadingMessage("Signing In with Apple");
    if (!hasAppleManager) SetLoadingMessage("Unsupported platform");
}

void PlatformSignInMenu::QuickLogin() {
    SetLoadingMessage("Attempting Quick Login");
    if (!hasAppleManager) SetLoadingMessage("Unsupported platform");
}

DEFINE_TYPE(AuthDto) {}
