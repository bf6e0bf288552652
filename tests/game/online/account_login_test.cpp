#include "game/online/accounts/account_login.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/online/checks/version_update_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/levels/level_progress_manager.h"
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
    void SignInWith(std::string_view button) {
        OpenAccountScreen();
        Press(button);
        PassSplash();
    }
    void SaveCoins(int32_t coins) {
        Save().topBarData->coins = coins;
        SaveManager::SaveGameData(SaveManager::SaveMode::Instant);
    }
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
    UserStateService::Instance()->GetUserState(WholeRun(), [&](const UserStateDto& copy) { state = copy.state; });
    Wait(0.2);
    EXPECT_EQ(SaveManager::DeserializeGameData(state)->topBarData->coins, 321);
}

TEST_F(AccountLoginTest, AnUnreadableCloudCopyIsPassedOver) {
    SignInWith("FacebookButton");
    UserStateService::Instance()->SaveUserState({"{broken"});
    Wait(0.2);
    BecomeAnotherGuest();
    SignInWith("FacebookButton");
    EXPECT_TRUE(WasLogged("Cloud Save Data Load Error: "));
}

TEST_F(AccountLoginTest, EveryDeadEndReopensTheButtons) {
    OpenAccountScreen();
    EXPECT_THAT(On<Text>("Status")->text, testing::EndsWith(": Quick Login Failed"));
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

TEST(VersionCheckTest, ComparesPartByPart) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "1.2.3", false}, {"1.2.3", "1.2.4", true}, {"1.3.0", "1.2.10", false}, {"1.2.9", "1.2.10", true},
        {"1.2", "1.2.0", false},   {"1.9.9", "2", true},     {"1.0.0", "2.beta", false}, {"1.0.0", "", false}};
    for (const auto& [local, announced, isOlder] : cases) {
        EXPECT_EQ(VersionUpdateManager::IsOlder(local, announced), isOlder) << local << " against " << announced;
    }
}

}  // namespace
