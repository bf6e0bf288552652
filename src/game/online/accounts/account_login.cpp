/*
 * Runs the sign-in screen from a button press to the change of scene. Guest, Facebook and Apple
 * sign-ins all end in SignIn, which stores the backend's token, fetches the session, saves the
 * identity and moves to the sign-up scene. When a token is already held, a social sign-in first
 * passes through CheckSocialData, which may lead to a popup where the player chooses between saved
 * games. That detour keeps its record and kind in authDto and _socialLoginType, so the check must
 * have answered before SocialAction reads them. Buttons are closed while a request runs and
 * reopened on failure.
 */
#include "game/online/accounts/account_login.h"

#include "engine/ui/controls/button.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/accounts/auth_records.h"
#include "game/online/accounts/login_error_message_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/cloud_data.h"
#include "platform/services/analytics.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/crash_reports.h"
#include "platform/services/social_network.h"
#include "platform/storage/config.h"
#include "platform/storage/preferences.h"

namespace Account {
namespace {

namespace Preferences = platform::Preferences;
namespace SocialNetwork = platform::SocialNetwork;
using Managers::EventManager;
using Managers::GameManager;
using Managers::SaveManager;
using UI::MainScreen::Popups::PopupManager;

void ReportFirstLogin(const std::string& userId) {
    EventManager::Instance()->InvokeSessionStartEvent(userId);
    if (platform::Attribution::IsEnabled()) {
        platform::Attribution::TrackEvent(platform::Config::Get("firstLoginEventToken"), {{"UserId", userId}});
    }
}

void UploadLocalProgress() {
    // A scene's blank initial record must never replace the account's copy.
    if (!GameManager::Instance()->gameData->isLoadedData) return;
    UserStateService::Instance()->SaveUserState({SaveManager::MakeCloudText(DateTime::Now())});
}

}  // namespace

// Reads back the text that OnKyrAuthenticated stores with NameOf. Text that matches no SignUpType
// gives None.
SignUpType StoredSignUpType() {
    return ParseEnum<SignUpType>(Preferences::GetString("SignUpType")).value_or(SignUpType::None);
}

// The user id is in the preferences before the init-key event is raised; the name, surname and
// address are written after it.
void StoreIdentity(const UserLoginInfoDto& user) {
    Preferences::SetString("UserId", std::to_string(user.id));
    EventManager::Instance()->InvokeInitUserKeyEvent(std::to_string(user.id));
    Preferences::SetString("UserName", user.name);
    Preferences::SetString("UserSurName", user.surname);
    Preferences::SetString("UserEmail", user.emailAddress);
}

// The fields authDto, _socialLoginType and firstLoginFlag are left out of this list; they hold
// state that arises while the screen runs.
DEFINE_TYPE(AccountLogin) {
    FIELD(facebookLoginButton);
    FIELD(anonymousLoginButton);
    FIELD(appleLoginButton);
    FIELD(accountLoginState);
    OPERATION(AnonymousLoginButton);
    OPERATION(FacebookLoginButton);
    OPERATION(AppleSignInWithAppleButtonPressed);
    OPERATION(ExpressLoginButton);
    OPERATION(GameCenterProcess);
    OPERATION(GotoLoginScene);
    OPERATION(ClosePopups);
    OPERATION(DeleteData);
    OPERATION(SetAndroidLayout);
}

// Starts the social network only if it is not running yet, since this screen can be created again
// within one run. Activation is reported on either path.
void AccountLogin::OnCreate() {
    Log::Info("Sign in with Apple is supported: {}", platform::AppleSignIn::IsSupported());
    if (SocialNetwork::IsStarted()) return SocialNetwork::ReportActivation();
    SocialNetwork::Start(this, [] {
        if (!SocialNetwork::IsStarted()) return Log::Info("The social network failed to initialise");
        SocialNetwork::ReportActivation();
    });
}

void AccountLogin::OnStart() {
    Log::Info("AccountLoginState: {}", accountLoginState ? "True" : "False");
    SetUp();
}

// Runs from both OnEnable and OnStart, so its steps must bear repeating; AppleInit, for one,
// unsubscribes before it subscribes.
void AccountLogin::SetUp() {
    // Only raised here. OnKyrLoginInformation lowers it once a first guest login has been
    // reported.
    if (!HttpUtils::HasToken()) firstLoginFlag = true;
    if (accountLoginState) EventManager::Instance()->InvokeScreenView("account_login");
    // Without Apple support the Apple button is hidden and the Apple start-up is skipped, even on
    // the account screen.
    if (!platform::AppleSignIn::IsSupported()) return SetAndroidLayout();
    if (accountLoginState) AppleInit();
}

void AccountLogin::SetButtonsOpen(bool open) {
    for (const Ref<Button>& button : {facebookLoginButton, anonymousLoginButton, appleLoginButton}) {
        if (button) button->SetInteractable(open);
    }
}

// Joins code and message, so 403 with "Denied" reads "403: Denied", and gives the buttons back for
// another try.
void AccountLogin::ShowFailure(const HttpErrorResultDto& failure) {
    const std::string line = fmt::format("{}: {}", failure.error.code, failure.error.message);
    LoginErrorMessageManager::Instance()->SetErrorMessage(true, line);
    OpenAllButton();
}

// The buttons close before the request so that a second press cannot start another sign-in. Only a
// failure reopens them, as success leaves the scene.
void AccountLogin::AnonymousLoginButton() {
    CloseAllButton();
    SignIn(&AuthService::GuestAuth, CreatGuestAuthDto(), SignUpType::Anonymous);
}

// The operation is a pointer to an AuthService method, which lets the three kinds share one path.
// The success handler captures a Ref and calls a static method instead of using this; the failure
// handler needs the screen and is therefore bound to it with OwnedBy.
void AccountLogin::SignIn(AuthOperation operation, const GeneralAuthDto& record, SignUpType type) {
    // Taking the cloud copy changes the scene meanwhile, so a sign-in must be able to end without this component.
    const Ref<AccountLogin> screen = this;
    std::invoke(
        operation, *AuthService::Instance(), record, WholeRun(),
        [screen, type](const GuestAuthOutput& output) { OnKyrAuthenticated(screen, output.accessToken, type); },
        OwnedBy(this, [this, type](const HttpErrorResultDto& failure) { OnKyrAuthenticatedError(failure, type); }));
}

// Static because the screen may be gone by now; it is only passed on. The token is set first,
// before the session request and the upload of progress start.
void AccountLogin::OnKyrAuthenticated(Ref<AccountLogin> screen, const std::string& accessToken, SignUpType type) {
    HttpUtils::SetToken(accessToken);
    FetchSession(screen);
    EventManager::Instance()->InvokeSignupEvent(NameOf(type));
    Preferences::SetString("SignUpType", NameOf(type));
    if (type == SignUpType::Facebook) UploadLocalProgress();
    // An Apple sign-in changes the scene at once; the other kinds wait for the session answer,
    // which calls OnAuthenticated as well.
    if (type == SignUpType::Apple) OnAuthenticated();
}

// A failed guest sign-in only reopens the buttons, while the social kinds also show the error
// line. Listeners of SignInFailed are told in every case.
void AccountLogin::OnKyrAuthenticatedError(const HttpErrorResultDto& failure, SignUpType type) {
    Log::Info("{}{}", type == SignUpType::Facebook ? "Facebook Login Error: " : "Error: ", failure.error.message);
    type == SignUpType::Anonymous ? OpenAllButton() : ShowFailure(failure);
    SignInFailed.Raise(failure);
}

// Serves both a fresh sign-in and SelectedCurrentData, where the player stays with the session
// already held.
void AccountLogin::FetchSession(Ref<AccountLogin> screen) {
    AuthService::Instance()->GetSessionInformation(
        WholeRun(), [screen](const auto& session) { OnKyrLoginInformation(screen, session.user); },
        OwnedBy(screen, [screen](const HttpErrorResultDto& failure) {
            screen->ShowFailure(failure);
            screen->SignInFailed.Raise(failure);
        }));
}

void AccountLogin::OnKyrLoginInformation(Ref<AccountLogin> screen, const UserLoginInfoDto& user) {
    const std::string userId = std::to_string(user.id);
    platform::ProductAnalytics::SetUserId(userId);
    platform::CrashReports::SetUserId(userId);
    StoreIdentity(user);
    // The order of the tests matters: the flag is cleared only for an anonymous sign-up whose
    // screen still exists. A Facebook login leaves it raised, and a second session answer for the
    // same guest finds it false and reports nothing.
    if (StoredSignUpType() == SignUpType::Anonymous && screen && std::exchange(screen->firstLoginFlag, false)) {
        ReportFirstLogin(userId);
    }
    EventManager::Instance()->PostLeaderBoardData(user.name, 0);
    OnAuthenticated();
}

void AccountLogin::OnAuthenticated() { GameManager::Instance()->SetScene(GameManager::SignUpSceneName()); }

void AccountLogin::FacebookLoginButton() {
    CloseAllButton();
    SocialNetwork::SignIn({"public_profile", "email"}, this,
                          [this](const SocialNetwork::Result& result) { FBAuthCallback(result); });
}

// Without a sign-in the flow stops and the buttons reopen. Otherwise the backend token decides:
// with none there is no current session to weigh against, so the sign-in goes ahead directly; with
// one, the backend is first asked about existing data.
void AccountLogin::FBAuthCallback(const SocialNetwork::Result& result) {
    if (!SocialNetwork::IsSignedIn()) {
        Log::Info("User cancelled login");
        Log::Info("Result{}", result.rawText);
        // A player who cancelled knows why; one whom the network turned away is told, or nothing seems to happen.
        if (result.outcome == platform::Outcome::Fail)
            LoginErrorMessageManager::Instance()->SetErrorMessage(true, result.error);
        return OpenAllButton();
    }
    const GeneralAuthDto record = CreatFacebookAuthDto(SocialNetwork::CurrentToken()->text);
    if (!HttpUtils::HasToken()) return FBLoginInformation(record);
    CheckSocialData(record, SocialLoginType::Facebook, [this](const CheckSocialDataOutput& found) {
        // SocialAction needs no arguments here because CheckSocialData has stored the record and
        // kind just before this runs.
        found.isDataAvaliable ? OfferChoice(found.state) : SocialAction();
    });
}

void AccountLogin::FBLoginInformation(const GeneralAuthDto& record) {
    SignIn(&AuthService::FacebookAuth, record, SignUpType::Facebook);
}

void AccountLogin::ExpressLoginButton() {
    SocialNetwork::FetchLoginStatus(this, [](const SocialNetwork::Result& result) {
        switch (result.outcome) {
            case platform::Outcome::Fail: return Log::Info("Error: {}", result.error);
            case platform::Outcome::Cancel: return Log::Info("Failure: Access Token could not be retrieved");
            case platform::Outcome::Succeed: return Log::Info("Success: the stored login is still valid");
        }
    });
}

// The record must carry a token, as those from CreatFacebookAuthDto and CreatAppleAuthDto do; a
// guest record has none. The handler copies the record, since the caller's reference may have
// ended when the answer comes. On failure the answered callback is not called.
void AccountLogin::CheckSocialData(const GeneralAuthDto& record, SocialLoginType type,
                                   std::function<void(const CheckSocialDataOutput&)> answered) {
    AuthService::Instance()->CheckSocialData(
        {record.token.value(), type}, this,
        [=, this](const CheckSocialDataOutput& found) {
            Log::Info("Result: {}", found.isDataAvaliable ? "True" : "False");
            // Both members are set before answered runs, because the callbacks continue from them.
            authDto = record;
            _socialLoginType = type;
            answered(found);
        },
        [this](const HttpErrorResultDto& failure) {
            Log::Info("Error: {}", failure.error.message);
            ShowFailure(failure);
        });
}

void AccountLogin::OfferChoice(const std::string& cloudState) {
    SaveManager::CheckForSocialCloudSave(cloudState,
                                         [this](const auto& cloudData) { ProcessExistingSocialData(cloudData); });
}

// A null saved game leaves nothing to choose, so the social sign-in simply goes on.
void AccountLogin::ProcessExistingSocialData(const std::shared_ptr<UI::GameData>& cloudData) {
    if (!cloudData) return SocialAction();
    // The popup names the kind of account that found the saved game.
    using UI::MainScreen::Popups::CloudData;
    // The search includes inactive nodes so that the popup is found while still closed, and its
    // kind is set before it opens.
    if (const auto popup = Scenes::Find<CloudData>(Inactive::Include)) popup->SocialLoginType = _socialLoginType;
    // The first callback continues with the social sign-in, the second keeps the current account
    // and fetches its session again. Both are tied to this screen, which may go while the popup is
    // open.
    PopupManager::Instance()->OpenCloudLoadPopup(cloudData, GameManager::Instance()->gameData,
                                                 OwnedBy(this, [this] { SocialAction(); }),
                                                 OwnedBy(this, [this] { SelectedCurrentData(); }));
}

// Resumes the stored sign-in. Facebook is sent with the overwrite flag set, while Apple goes out
// with the flag as the record has it.
void AccountLogin::SocialAction() {
    if (_socialLoginType == SocialLoginType::Apple) return AppleLoginInformation(authDto);
    authDto.isOverwriteOldData = true;
    FBLoginInformation(authDto);
}

void AccountLogin::GotoLoginScene() { GameManager::Instance()->SetScene("AccountLogin"); }

void AccountLogin::ClosePopups() { PopupManager::Instance()->ClosePopup(); }

// Clears the whole preference store, so the identity, the sign-up type and the remembered Apple
// user all go together.
void AccountLogin::DeleteData() { Preferences::DeleteAll(); }

void AccountLogin::SetAndroidLayout() {
    if (appleLoginButton) appleLoginButton->Node()->SetActive(false);
}

}  // namespace Account
