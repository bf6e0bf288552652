/*
 * Checks in the main menu when the sign-in button shines and when the sign-in entries disappear.
 * The tests change the play count or the stored sign-up type, bring about a load and then read the
 * state of the scene.
 */
#include "game/online/accounts/sign_in_prompts.h"

#include "engine/animation/animator.h"
#include "game/core/save/save_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace {

using Managers::GameManager;
using Managers::SaveManager;
using Managers::StatisticsManager;

class SignInPromptTest : public GameTest {
protected:
    void OpenMenu() {
        Manager().SetScene(GameManager::MainSceneName());
        ASSERT_TRUE(WaitForScene(GameManager::MainSceneName()));
        Wait(1);
    }
    static bool ShinesAfterALoadAt(int32_t plays) {
        // Set before the event is raised, because the button's state is read straight after it
        // with no frame in between.
        StatisticsManager::Instance()->SetInteger("TotalPlays", plays);
        SaveManager::SaveGameLoaded->Raise();
        return On<Animator>("SaveProgressButton")->GetBool("shineActive");
    }
};

TEST_F(SignInPromptTest, TheInvitationShinesOnlyAtAThirdPlayReachedInThisRun) {
    OpenMenu();
    // 6 is a multiple of three but the first count seen in this run, so it does not shine. 7 is no
    // multiple, 9 is one reached from 7, and the later 6 lies below the 9 before it.
    EXPECT_FALSE(ShinesAfterALoadAt(6));
    EXPECT_FALSE(ShinesAfterALoadAt(7));
    EXPECT_TRUE(ShinesAfterALoadAt(9));
    EXPECT_FALSE(ShinesAfterALoadAt(6));

    // Brings the shine back so that the click has something to end.
    ShinesAfterALoadAt(9);
    On<SocialConnectButton>("SaveProgressButton")->OnClickButton();
    EXPECT_FALSE(On<Animator>("SaveProgressButton")->GetBool("shineActive"));
    EXPECT_EQ(UI::MainScreen::Popups::PopupManager::Instance()->ActivePopup()->Name(), "LoosingProgressPopUp");
}

TEST_F(SignInPromptTest, APlayerSignedInWithTheSocialNetworkIsNoLongerInvitedToSignIn) {
    OpenMenu();
    EXPECT_TRUE(Scenes::FindNode("SaveProgressButton")->IsActive());
    EXPECT_TRUE(Scenes::FindNode("AccountEntry")->IsActive());

    // Stored before the scene is loaded again, so the newly opened menu can take it up.
    platform::Preferences::SetString("SignUpType", "Facebook");
    LoadGameScene();
    OpenMenu();
    EXPECT_FALSE(Scenes::FindNode("SaveProgressButton")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("AccountEntry")->IsActive());
    EXPECT_TRUE(WasLogged("logged Facebook true false"));
}

}  // namespace
