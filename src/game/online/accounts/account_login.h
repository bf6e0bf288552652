#pragma once

#include "game/online/accounts/sign_up_type.h"
#include "game/online/services/auth_service.h"

class Button;
namespace platform::AppleSignIn {
struct Credential;
}
namespace platform::SocialNetwork {
struct Result;
}
namespace UI {
struct GameData;
}

namespace Account {

/// Writes who is signed in to the preferences.
void StoreIdentity(const UserLoginInfoDto& user);

/// Signs the player in as a guest, with the social network or with Apple, and then returns to the sign-up scene.
class AccountLogin : public Component {
    DECLARE_TYPE(AccountLogin, Component);

public:
    void AnonymousLoginButton();
    void FacebookLoginButton();
    void AppleSignInWithAppleButtonPressed();
    /// These two only log how they ended.
    void ExpressLoginButton();
    void GameCenterProcess();

    void GotoLoginScene();
    void ClosePopups();
    void DeleteData();
    void SetAndroidLayout();

    /// The backend refused a sign-in, or did not tell its session.
    Event<HttpErrorResultDto> SignInFailed;

private:
    void OnCreate() override;
    void OnEnable() override { SetUp(); }
    void OnStart() override;
    void SetUp();
    void OpenAllButton() { SetButtonsOpen(true); }
    void CloseAllButton() { SetButtonsOpen(false); }
    void SetButtonsOpen(bool open);
    void ShowFailure(const HttpErrorResultDto& failure);

    using AuthOperation = decltype(&AuthService::GuestAuth);
    void SignIn(AuthOperation operation, const GeneralAuthDto& record, SignUpType type);
    static void OnKyrAuthenticated(Ref<AccountLogin> screen, const std::string& accessToken, SignUpType type);
    void OnKyrAuthenticatedError(const HttpErrorResultDto& failure, SignUpType type);
    static void FetchSession(Ref<AccountLogin> screen);
    static void OnKyrLoginInformation(Ref<AccountLogin> screen, const UserLoginInfoDto& user);
    static void OnAuthenticated();

    void FBAuthCallback(const platform::SocialNetwork::Result& result);
    void FBLoginInformation(const GeneralAuthDto& record);
    void CheckSocialData(const GeneralAuthDto& record, SocialLoginType type,
                         std::function<void(const CheckSocialDataOutput&)> answered);
    void OfferChoice(const std::string& cloudState);
    void ProcessExistingSocialData(const std::shared_ptr<UI::GameData>& cloudData);
    void SocialAction();
    void SelectedCurrentData() { FetchSession(this); }

    void AppleInit();
    void CheckAppleCredentials();
    void AppleQuickLogin();
    void OnAppleQuickLogin(const platform::AppleSignIn::Credential& credential);
    void OnAppleSignIn(const platform::AppleSignIn::Credential& credential);
    void AppleLoginInformation(const GeneralAuthDto& record);
    void ForgetAppleUser();
    void EndAppleStep(const std::string& status);

    Ref<Button> facebookLoginButton;
    Ref<Button> anonymousLoginButton;
    Ref<Button> appleLoginButton;
    /// Set on the account screen.
    bool accountLoginState = false;

    /// The social sign-in that waits for the backend's check or for the player's choice.
    GeneralAuthDto authDto;
    SocialLoginType _socialLoginType = SocialLoginType::Facebook;
    bool firstLoginFlag = false;
};

}  // namespace Account
