/*
 * Drives the account screen through its buttons and checks who is signed in, which save survives
 * and what the player is told. Most tests save a coin count as a marker, sign in, and look for
 * that count on the device or in the backend's copy. Network, device system and social network
 * outcomes are set through the platform surroundings before the step they should affect. A plain
 * table test of version comparison closes the set.
 */
#include "game/online/accounts/account_login.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/online/checks/version_update_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked.h"
#include "game/ui/loadout/loadout.h"
#include "platform/storage/preferences.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using Account::SignUpType;
using Account::StoredSignUpType;
using Managers::GameManager;
using Managers::SaveManager;

class AccountLoginTest : public GameTest {
protected:
    AccountLoginTest() { outside.socialAccount = "a soldier's secret"; }

    void OpenAccountScreen() {
        Manager().SetScene("AccountLogin");
        ASSERT_TRUE(WaitForScene("AccountLogin"));
        Wait(0.5);
    }
    void Press(std::string_view button) {
        ASSERT_TRUE(On<Button>(button)->IsUsable()) << button;
        On<Button>(button)->Click();
        Wait(0.4);
    }
    // Fits only a sign-in that leaves the account screen, because it then passes the splash. Tests
    // that expect a refusal or a choice call Press on its own.
    void SignInWith(std::string_view button) {
        OpenAccountScreen();
        Press(button);
        PassSplash();
    }
    void SaveCoins(int32_t coins) {
        Save().topBarData->coins = coins;
        SaveManager::SaveGameData(SaveManager::SaveMode::Instant);
    }
    // Signs in under a second device id within the same run. The callback replaces only the HTTP
    // token, and the wait gives the answer time to arrive before the next request uses it.
    void BecomeAnotherGuest() {
        GeneralAuthDto guest{.uniqueId = "another device"};
        AuthService::Instance()->GuestAuth(guest, WholeRun(),
                                           [](const auto& out) { HttpUtils::SetToken(out.accessToken); });
        Wait(0.2);
    }

    platform::Surroundings& outside = platform::Surroundings::Current();
};

TEST_F(AccountLoginTest, AGuestKeepsIdentityAndSaveWhenTheTokenIsRefusedAndNoLogLineTellsEither) {
    const std::string userId = platform::Preferences::GetString("UserId");
    EXPECT_EQ(StoredSignUpType(), SignUpType::Anonymous);
    SaveCoins(5);
    // The backend refuses this token, so the restart has to find its way back to the same user by
    // itself.
    HttpUtils::SetToken("expired");
    Restart();
    EXPECT_EQ(platform::Preferences::GetString("UserId"), userId);
    EXPECT_EQ(Save().topBarData->coins, 5);
    EXPECT_FALSE(WasLogged(HttpUtils::GetToken()) || WasLogged("Id: " + userId));
}

TEST_F(AccountLoginTest, ASocialSignInUploadsTheGuestsProgress) {
    SaveCoins(321);
    SignInWith("FacebookButton");
    EXPECT_EQ(StoredSignUpType(), SignUpType::Facebook);
    std::string state;
    // The count is read from the backend's copy, since the device's own save would show 321 even
    // without an upload. The callback writes to a local, so the wait must let it finish before the
    // test returns.
    UserStateService::Instance()->GetUserState(WholeRun(), [&](const UserStateDto& copy) { state = copy.state; });
    Wait(0.2);
    EXPECT_EQ(SaveManager::DeserializeGameData(state)->topBarData->coins, 321);
}

TEST_F(AccountLoginTest, AnUnreadableCloudCopyIsPassedOver) {
    SignInWith("FacebookButton");
    // Replaces the account's copy with text that does not parse. The next sign-in comes from
    // another guest, and so meets that copy as the account's existing game.
    UserStateService::Instance()->SaveUserState({"{broken"});
    Wait(0.2);
    BecomeAnotherGuest();
    SignInWith("FacebookButton");
    EXPECT_TRUE(WasLogged("Cloud Save Data Load Error: "));
}

/// The account keeps a game of 321 coins; a second device has one of 999 and meets the account's choice.
class CloudChoiceTest : public AccountLoginTest {
protected:
    // The order matters: 321 is saved before the first sign-in so that the account receives it,
    // and 999 only after the switch to the second guest. The last step uses Press, because the
    // sign-in halts at the choice instead of going on to the splash.
    void MeetTheChoice() {
        SaveCoins(321);
        SignInWith("FacebookButton");
        BecomeAnotherGuest();
        LoadGameScene();
        SaveCoins(999);
        OpenAccountScreen();
        Press("FacebookButton");
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes::FindNode("LoadButton")); }, 2));
        ASSERT_TRUE(On<Button>("LoadButton")->IsUsable());
        // No step here changes the rank, so the level shown for the account can be compared with
        // the one in the device's save.
        EXPECT_EQ(On<Text>("AccountLevel")->text, "Level: " + std::to_string(RankLevel()));
    }
    static int32_t RankLevel() { return Save().rankedSaveData->rankedSaveState->_levelNo; }
    int32_t CloudCoins() {
        // Stays -1 if no answer arrives, which matches none of the expected counts.
        int32_t coins = -1;
        UserStateService::Instance()->GetUserState(WholeRun(), [&](const UserStateDto& copy) {
            coins = SaveManager::DeserializeGameData(copy.state)->topBarData->coins;
        });
        Wait(0.2);
        return coins;
    }
    void ExpectSignedInWithTheAccount() {
        ASSERT_TRUE(WaitForScene(GameManager::MainSceneName()));
        Wait(1);
        EXPECT_EQ(StoredSignUpType(), SignUpType::Facebook);
        EXPECT_TRUE(HttpUtils::HasToken());
    }
};

TEST_F(CloudChoiceTest, LoadingTheAccountsGameRestoresItAndStillFinishesTheSignIn) {
    MeetTheChoice();
    // Read while the choice is still open, to show afterwards that finishing the sign-in replaced
    // it.
    const std::string guestToken = HttpUtils::GetToken();
    On<Button>("LoadButton")->Click();
    // Checked with no wait after the click: one choice must lock the other at once, or both could
    // run.
    EXPECT_FALSE(On<Button>("KeepButton")->IsUsable());
    ExpectSignedInWithTheAccount();
    EXPECT_NE(HttpUtils::GetToken(), guestToken);
    EXPECT_EQ(Save().topBarData->coins, 321);
}

TEST_F(CloudChoiceTest, KeepingThisDevicesGameReplacesTheAccountsCopy) {
    MeetTheChoice();
    On<Button>("KeepButton")->Click();
    EXPECT_FALSE(On<Button>("LoadButton")->IsUsable());
    Wait(1);
    EXPECT_EQ(StoredSignUpType(), SignUpType::Facebook);
    EXPECT_EQ(CloudCoins(), 999);
}

TEST_F(AccountLoginTest, OffAnAppleDeviceNeitherAppleButtonNorAppleFailureShows) {
    OpenAccountScreen();
    EXPECT_FALSE(Scenes::FindNode("AppleButton")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("Status")->IsActive());
    // Called directly because the button that would lead here is hidden.
    Scenes::Find<Account::AccountLogin>()->GameCenterProcess();
    Wait(0.2);
    EXPECT_TRUE(
        WasLogged("Failed to authenticate with gamecenter:GameCenter authentication is only available for iOS"));
}

// Press first asserts that its button is usable, so each press also proves that the dead end
// before it reopened the buttons: the failed quick login, the cancelled social sign-in, then the
// guest sign-in without a network.
TEST_F(AccountLoginTest, EveryDeadEndReopensTheButtons) {
    outside.system = platform::Device::System::Ios;
    OpenAccountScreen();
    EXPECT_EQ(On<Text>("Status")->text, "Quick Login Failed: Nobody has signed in on this device");
    outside.outcomes[platform::StandIn::SocialNetwork] = platform::Outcome::Cancel;
    Press("FacebookButton");
    outside.network = platform::NetworkState::Off;
    Press("GuestButton");
    Press("AppleButton");
    EXPECT_EQ(On<Text>("Status")->text, "0: Network Error");

    outside.network = platform::NetworkState::On;
    LoadGameScene();
    SignInWith("AppleButton");
    EXPECT_EQ(StoredSignUpType(), SignUpType::Apple);
}

TEST_F(AccountLoginTest, ASocialNetworkThatTurnsThePlayerAwaySaysWhyAndLeavesTheGuest) {
    outside.outcomes[platform::StandIn::SocialNetwork] = platform::Outcome::Fail;
    OpenAccountScreen();
    Press("FacebookButton");
    EXPECT_TRUE(Scenes::FindNode("Status")->IsActive());
    EXPECT_EQ(On<Text>("Status")->text, "The social network cannot be reached");
    EXPECT_EQ(StoredSignUpType(), SignUpType::Anonymous);
    EXPECT_TRUE(On<Button>("FacebookButton")->IsUsable());

    // The second attempt runs on the same screen, without opening it again.
    outside.outcomes[platform::StandIn::SocialNetwork] = platform::Outcome::Succeed;
    Press("FacebookButton");
    PassSplash();
    EXPECT_EQ(StoredSignUpType(), SignUpType::Facebook);
}

TEST(VersionCheckTest, ComparesPartByPart) {
    // Parts compare as numbers, so 1.2.9 is older than 1.2.10 although 9 sorts after 1 as text. A
    // missing part counts as zero, which makes 1.2 equal to 1.2.0. An announced version that
    // cannot be read never makes the local one older: 2.beta gives false even though 1 is below 2.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "1.2.3", false}, {"1.2.3", "1.2.4", true}, {"1.3.0", "1.2.10", false}, {"1.2.9", "1.2.10", true},
        {"1.2", "1.2.0", false},   {"1.9.9", "2", true},     {"1.0.0", "2.beta", false}, {"1.0.0", "", false}};
    for (const auto& [local, announced, isOlder] : cases) {
        EXPECT_EQ(VersionUpdateManager::IsOlder(local, announced), isOlder) << local << " against " << announced;
    }
}

}  // namespace
