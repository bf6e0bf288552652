/*
 * Handles the Apple part of the sign-in screen, along with a Game Center check that only logs. On
 * start, a remembered Apple user has the credential state checked, and without one a quick login
 * is tried. A credential from the quick login or the button is turned into a record, which is sent
 * at once if no backend token is held and otherwise goes through CheckSocialData first.
 * EndAppleStep closes a step by setting the status line and reopening the buttons.
 */
#include "game/online/accounts/account_login.h"
#include "game/online/accounts/auth_records.h"
#include "game/online/accounts/login_error_message_manager.h"
#include "game/online/http/http_utils.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/game_service.h"
#include "platform/storage/preferences.h"

namespace Account {
namespace {

namespace Apple = platform::AppleSignIn;
namespace GameService = platform::GameService;
namespace Preferences = platform::Preferences;

// Holds the user id of the last Apple credential. Its mere presence decides which path AppleInit
// takes.
constexpr std::string_view AppleUserIdKey = "AppleUserId";

/// The empty text hides the line.
void ShowStatus(const std::string& status) {
    LoginErrorMessageManager::Instance()->SetErrorMessage(!status.empty(), status);
}

// Used for the log, where the name of the code helps.
std::string Explain(const Apple::Error& error) { return NameOf(error.code) + " " + error.text; }

/// A player reads what went wrong, never the name of a code.
std::string Tell(std::string_view step, const Apple::Error& error) { return fmt::format("{}: {}", step, error.text); }

void GenerateIdentitySignature(Owner owner) {
    GameService::GenerateIdentitySignature(
        owner, [](const GameService::IdentitySignature&) { Log::Info("The Game Center authorisation succeeded"); },
        [](const std::string& reason) { Log::Info("Failed to authenticate with gamecenter:{}", reason); });
}

}  // namespace

void AccountLogin::AppleInit() {
    Log::Info("AppleInit");
    // Dropping the old subscription first keeps a single handler, although SetUp may run this
    // several times.
    Apple::CredentialsRevoked->Unsubscribe(this);
    Apple::CredentialsRevoked->Subscribe(this, [this](const std::string& text) {
        Log::Info("Received revoked callback {}", text);
        ForgetAppleUser();
    });
    // The buttons stay closed while the automatic step runs, so that it cannot overlap with a
    // sign-in by hand.
    CloseAllButton();
    Preferences::Has(AppleUserIdKey) ? CheckAppleCredentials() : AppleQuickLogin();
}

// With the id gone, the next AppleInit tries the quick login instead of checking a credential.
void AccountLogin::ForgetAppleUser() {
    Preferences::Delete(AppleUserIdKey);
    OpenAllButton();
}

void AccountLogin::EndAppleStep(const std::string& status) {
    ShowStatus(status);
    OpenAllButton();
}

void AccountLogin::CheckAppleCredentials() {
    ShowStatus("Checking Apple Credentials");
    Apple::GetCredentialState(
        Preferences::GetString(AppleUserIdKey), this,
        [this](Apple::CredentialState state) {
            // A state other than Authorized drops the stored id. The status line is cleared either
            // way, whereas a failed query keeps the id and shows the error.
            if (state != Apple::CredentialState::Authorized) ForgetAppleUser();
            EndAppleStep("");
        },
        [this](const Apple::Error& error) {
            Log::Warning("Error while trying to get credential state {}", Explain(error));
            EndAppleStep(Tell("Error while trying to get credential state", error));
        });
}

void AccountLogin::AppleQuickLogin() {
    ShowStatus("Attempting Quick Login");
    Apple::QuickLogin(
        this, [this](const Apple::Credential& credential) { OnAppleQuickLogin(credential); },
        [this](const Apple::Error& error) {
            Log::Warning("Quick Login Failed {}", Explain(error));
            EndAppleStep(Tell("Quick Login Failed", error));
        });
    Log::Info("AppleQuickLogin");
}

void AccountLogin::OnAppleQuickLogin(const Apple::Credential& credential) {
    Preferences::SetString(AppleUserIdKey, credential.user);
    // The quick login sends an empty name; only the button's sign-in passes on the given name.
    const GeneralAuthDto record = CreatAppleAuthDto(credential.identityToken, "");
    if (!HttpUtils::HasToken()) return AppleLoginInformation(record);
    // The step is ended before the choice opens, so the status text is gone by then. If no data is
    // found, nothing more is sent and the current session stays, unlike the Facebook path, which
    // goes on to sign in.
    CheckSocialData(record, SocialLoginType::Apple, [this](const CheckSocialDataOutput& found) {
        EndAppleStep("");
        if (found.isDataAvaliable) OfferChoice(found.state);
    });
}

void AccountLogin::AppleSignInWithAppleButtonPressed() {
    OpenAllButton();
    Apple::SignIn(
        this, [this](const Apple::Credential& credential) { OnAppleSignIn(credential); },
        [this](const Apple::Error& error) {
            Log::Warning("Sign in with Apple failed {}", Explain(error));
            EndAppleStep(Tell("Sign in with Apple failed", error));
        });
}

void AccountLogin::OnAppleSignIn(const Apple::Credential& credential) {
    Preferences::SetString(AppleUserIdKey, credential.user);
    const GeneralAuthDto record = CreatAppleAuthDto(credential.identityToken, credential.givenName);
    if (!HttpUtils::HasToken()) return AppleLoginInformation(record);
    // This button overwrites whatever the check finds; only the quick login offers the choice.
    CheckSocialData(record, SocialLoginType::Apple, [this](const CheckSocialDataOutput&) {
        // The flag is set on authDto, the copy that CheckSocialData stored just before this
        // callback, and that copy is what gets sent.
        authDto.isOverwriteOldData = true;
        AppleLoginInformation(authDto);
    });
}

void AccountLogin::AppleLoginInformation(const GeneralAuthDto& record) {
    SignIn(&AuthService::AppleAuth, record, SignUpType::Apple);
}

// The signature is requested only once the local player is authenticated: directly if that is
// already so, otherwise after a successful attempt.
void AccountLogin::GameCenterProcess() {
    if (GameService::IsAuthenticated()) return GenerateIdentitySignature(this);
    GameService::Authenticate(this, [this](bool succeeded) {
        Log::Info(succeeded ? "LocalAuthenticate success!" : "LocalAuthentificate failed.");
        if (succeeded) GenerateIdentitySignature(this);
    });
}

}  // namespace Account
