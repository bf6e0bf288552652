/*
 * Takes the player from the splash screen to the first scene. The first unpaused UpdateState
 * starts a connection check, which leads to CheckLogin: with a token it asks for the session,
 * without one it signs a guest in. The session's arrival fills the bar, and after two waits
 * EnterFirstScene picks a tutorial, the menu or a test scene. The flags didAuth and isLeaving keep
 * steps from running twice in one SignupState, while replacedRefusedToken is static and so shared
 * by all of them.
 */
#include "game/core/states/signup_state.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/battle/flow/combat_state.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/economy/ads/ad_manager.h"
#include "game/online/accounts/account_login.h"
#include "game/online/checks/idfa_manager.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/services/auth_service.h"
#include "game/online/services/push_token_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/splash_panel.h"
#include "game/ui/loadout/loadout.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"

namespace States {
namespace {

using Managers::EventManager;
using Managers::GameManager;

// Added once per update, so the bar's speed follows the frame rate: an empty bar needs about 334
// updates, or 5.6 seconds at 60 frames a second.
constexpr float BarStepPerFrame = 0.003f;
constexpr float PopupDelay = 2;
constexpr float SessionRequestDelay = 0.5f;
constexpr float FullBarSeconds = 2;
// Runs after FullBarSeconds, so a session is followed by 2 + 2.5 = 4.5 seconds of splash screen.
constexpr float FirstSceneDelay = 2.5f;
constexpr int64_t Unauthorized = 401;
constexpr int64_t TooManyRequests = 429;
constexpr int32_t BridgeWeaponId = 0;

void ShowNoConnection() { ServerConnectionManager::Instance()->OpenNoConnectionPopup(PopupDelay); }

/// A backend that takes no more new players from this address for now says so, rather than seeming down.
void ShowSignInFailure(const HttpErrorResultDto& failure) {
    if (failure.statusCode != TooManyRequests) return ShowNoConnection();
    ServerConnectionManager::Instance()->OpenSignUpsPausedPopup(PopupDelay);
}

}  // namespace

DEFINE_TYPE(SignupState) {
    FIELD(useButtons);
    FIELD(testScene);
    FIELD(button2D);
    FIELD(button3D);
    FIELD(_accountLogin).Required();
    FIELD(pause);
    OPERATION(Continue);
    OPERATION(GoToFirstScene);
    OPERATION(Load2dMap);
    OPERATION(Load3dMap);
    OPERATION(DeleteAllData);
}

void SignupState::OnCreate() {
    EventManager::Instance()->InvokeScreenView("signup");
    SceneState::OnCreate();
    // A failed sign-in is reported through this event and not to GotoLoginScene, so the
    // subscription must stand before CheckLogin can run.
    _accountLogin->SignInFailed.Subscribe(this, &ShowSignInFailure);
}

void SignupState::Activate() { platform::ProductAnalytics::SetCollectionEnabled(!IDFAManager::Instance()->IsIDFA()); }

void SignupState::Deactivate() { Log::Info("<color=red>Signup GameplayState</color> Deactivate"); }

void SignupState::UpdateState() {
    if (!pause) {
        _barPercentValue = std::min(_barPercentValue + BarStepPerFrame, 1.0f);
        // UpdateState runs again and again, so didAuth lets the check start once. It sits inside
        // the pause test, so a paused state starts it only after Continue.
        if (!std::exchange(didAuth, true)) {
            ServerConnectionManager::CheckServerConnection(
                this, [this] { CheckLogin(); }, nullptr, PopupDelay,
                ServerConnectionManager::NoConnectionPanelType::NoConnection);
        }
    }
    // The text and the bar are written even while paused, so the full bar set by
    // OnKyrLoginInformation shows in either case.
    const Ref<UI::SplashPanel> splash = modalPanel.As<UI::SplashPanel>();
    splash->barPercentText->SetText(fmt::format("{}%", ToInt(_barPercentValue * 100)));
    splash->loadingBar->SetValue(_barPercentValue);
}

void SignupState::CheckLogin() {
    // Having a token does not mean that the backend still accepts it; OnSessionFailed deals with a
    // refusal.
    if (HttpUtils::HasToken()) return CallAfter(SessionRequestDelay, &SignupState::OnAuthenticated);
    CallAfter(0, &SignupState::GotoLoginScene);
}

void SignupState::GotoLoginScene() { _accountLogin->AnonymousLoginButton(); }

void SignupState::OnAuthenticated() {
    AuthService::Instance()->GetSessionInformation(
        this, [this](const Session& session) { OnKyrLoginInformation(session); },
        [this](const HttpErrorResultDto& failure) { OnSessionFailed(failure); });
    // Follows the request itself, whichever of the two callbacks runs.
    EventManager::Instance()->InvokeLoginEvent();
}

// The flag is exchanged only when the status is 401, so other failures do not use up the one
// retry. A 500 opens the popup and leaves the flag alone; the first 401 replaces the token; a
// second 401 in the same run opens the popup.
void SignupState::OnSessionFailed(const HttpErrorResultDto& failure) {
    // Only once, or a backend that refuses every token would reload this scene for ever.
    if (failure.statusCode != Unauthorized || std::exchange(*replacedRefusedToken, true)) return ShowNoConnection();
    // Must go before the new sign-in, or the next CheckLogin could find the refused token and ask
    // for the session with it again.
    HttpUtils::ClearToken();
    GotoLoginScene();
}

void SignupState::OnKyrLoginInformation(const Session& guestAuthOutput) {
    const auto& user = guestAuthOutput.user;
    Managers::AdManager::Instance()->Init();
    _barPercentValue = 1;
    Account::StoreIdentity(user);
    Log::Info("Signup UserName: {}", GameManager::GetUserName());
    platform::Attribution::SetSessionParameter("user_id", std::to_string(user.id));
    CallAfter(FullBarSeconds, &SignupState::GoToFirstScene);
    if (!user.isTokenRegister) {
        // Bound to WholeRun() instead of to this state, which the player leaves a few seconds
        // later. GoToFirstScene does not wait for it.
        PushTokenService::Instance()->UpdatePushToken({platform::Preferences::GetString("FcmToken")}, WholeRun());
    }
}

void SignupState::GoToFirstScene() {
    // A reconnection can bring the session a second time.
    if (!std::exchange(isLeaving, true)) StartRoutine(EnterFirstScene());
}

// The two switches useButtons and testScene win over the player's progress, which is read only
// after the wait. With the beach tutorial unfinished the beach comes first. With it finished, a
// nonzero tutorialPart1Completed and no bridge tutorial lead to the bridge, while a
// tutorialPart1Completed of 0 leads straight to the menu.
Routine SignupState::EnterFirstScene() {
    co_await Seconds(FirstSceneDelay);
    const auto& progress = *Game::Levels::LevelProgressManager::Instance();
    if (useButtons) {
        ActivateMapButtons();
    } else if (testScene) {
        GameManager::Instance()->SetScene("Shop Test");
    } else if (!progress.beachTutorialCompleted) {
        StartBeachTutorial();
    } else if (progress.tutorialPart1Completed != 0 && !progress.bridgeTutorialCompleted) {
        StartBridgeTutorial();
    } else {
        LoadMenu(GameManager::MainSceneName());
    }
}

void SignupState::StartBeachTutorial() {
    EventManager::Instance()->InvokeBeginBeachTutorial();
    EventManager::Instance()->InvokeTutorialBeginEvent();
    Segue(CombatState::Instance());
    GameManager::Instance()->LoadScene("MBeachTutorial");
}

void SignupState::StartBridgeTutorial() {
    EventManager::Instance()->InvokeBeginBridgeTutorial();
    Segue(CombatState::Instance());
    // Set before the scene is requested, so that the loadout already has the lent weapon when the
    // scene comes up.
    UI::MainScreen::Armory::Loadout::LentWeaponID = BridgeWeaponId;
    GameManager::Instance()->SetScene("MBridge");
}

void SignupState::LoadMenu(const std::string& sceneName) {
    Segue(MenuState::Instance());
    GameManager::Instance()->SetScene(sceneName);
}

// Nothing moves on by itself from here: the state stays until Load2dMap, Load3dMap or another call
// leaves it.
void SignupState::ActivateMapButtons() {
    button2D->SetActive(true);
    button3D->SetActive(true);
}

// Clears every preference and not just those of the sign-in, so MenuState's RateGame and
// hasEnergyNotification keys go as well.
void SignupState::DeleteAllData() { platform::Preferences::DeleteAll(); }

}  // namespace States
