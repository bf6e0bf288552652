/*
 * Two menu prompts decide for themselves whether to be seen, from the sign-up kind stored in the
 * preferences. The guest's button hides as soon as it is enabled for a player who is not a guest,
 * then waits for the save to load before choosing whether to shine. The login button waits for the
 * answer of a server check, and shows itself only if no earlier sign-in is found.
 */
#include "game/online/accounts/sign_in_prompts.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/states/menu_state.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"

namespace {

constexpr int32_t PlaysBetweenShines = 3;

bool IsGuest() { return platform::Preferences::GetString("SignUpType", "") == "Anonymous"; }

}  // namespace

DEFINE_TYPE(SocialConnectButton) {
    FIELD(animator);
    OPERATION(OnClickButton);
}

void SocialConnectButton::OnEnable() {
    if (!IsGuest()) Node()->SetActive(false);
    // Unsubscribing first keeps a single subscription however often the button is enabled, since
    // disabling does not remove it.
    Managers::SaveManager::SaveGameLoaded->Unsubscribe(this);
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, &SocialConnectButton::OnGameLoaded);
}

void SocialConnectButton::OnDestroy() { Managers::SaveManager::SaveGameLoaded->Unsubscribe(this); }

void SocialConnectButton::OnGameLoaded() {
    if (!Managers::GameManager::Instance()->IsInState<States::MenuState>()) return;
    const int32_t plays = Managers::StatisticsManager::Instance()->GetInteger("TotalPlays");
    // The first load in the menu fixes the baseline, with -1 meaning not yet taken.
    if (*_totalPlayCountOnGameLaunch == -1) _totalPlayCountOnGameLaunch = plays;
    // A multiple of three shines unless it is the baseline itself. Launched with 6 plays, the
    // button stays still at 6, 7 and 8 and shines at 9.
    const bool shine = plays % PlaysBetweenShines == 0 && plays != *_totalPlayCountOnGameLaunch;
    if (animator) animator->SetBool("shineActive", shine);
}

void SocialConnectButton::OnClickButton() {
    if (IsGuest()) UI::MainScreen::Popups::PopupManager::Instance()->OpenLoosingProgressPopUp(true);
    if (animator) animator->SetBool("shineActive", false);
}

DEFINE_TYPE(MainSceneLoginButton) {
    FIELD(appleIcon);
    FIELD(animator);
}

void MainSceneLoginButton::OnCreate() {
    ServerConnectionManager::CheckServerConnection(
        this, [this] { OnConnection(); }, [this] { OnNoConnection(); }, 0,
        ServerConnectionManager::NoConnectionPanelType::None);
}

void MainSceneLoginButton::OnConnection() {
    // Shown first and hidden again below, so a player who has signed in ends with the button
    // inactive.
    Node()->SetActive(true);
    SetAnroidLayout();
    // The sign-in of today stores only its kind; the keys of the older screens still count where they are found.
    const std::string kind = platform::Preferences::GetString("SignUpType");
    const bool facebook = kind == "Facebook" || platform::Preferences::Has("facebook-token");
    const bool apple = kind == "Apple" || platform::Preferences::Has("AppleUserIdKey");
    Log::Info("logged Facebook {} {}", facebook, apple);
    if (facebook || apple) Node()->SetActive(false);
}

void MainSceneLoginButton::OnNoConnection() { Node()->SetActive(false); }

void MainSceneLoginButton::SetAnroidLayout() {
    if (appleIcon) appleIcon->SetActive(false);
    if (animator) animator->SetBool("isDeviceAndroid", true);
}
