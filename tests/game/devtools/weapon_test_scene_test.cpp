/*
 * Builds a firing stand with a gun, a test controller and a HUD, then checks aiming, firing and
 * reloading through simulated input and direct calls. TurnFor() moves the mouse by a fixed
 * distance, steps one frame and returns the change in the controller's yaw, which the aim cases
 * compare with a baseline or a formula. The joystick formula is tested on its own, with no scene.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/controls/joystick.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/player/weapon_aim.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/core/settings/scene_settings.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/devtools/test/weapon_test_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using Managers::StatisticsManager;
using Player::TestPlayerController;
using Player::WeaponSystem::Weapon;

/// The shipped scene's firing position, in a chosen control mode.
std::string TestScene(std::string_view mode) {
    // Doubled braces are fmt's way to write a literal brace; the single pair after
    // defaultControlMode is where the mode goes in.
    return fmt::format(R"(
- name: Scene
  SceneSettings: {{}}
  ObjectPooler: {{}}
  Inventory: {{}}
  WeaponManager: {{}}
- name: Test
  TestPlayerController: {{defaultControlMode: {}, _weaponSpot: Stand/WeaponSpot}}
  WeaponTestManager: {{weaponSpot: Stand/WeaponSpot, tripod: Stand}}
  children:
    - {{name: Stand, use: guns/mounts/Tripod, children: [{{onto: WeaponSpot, children: [{{use: guns/M2Browning}}]}}]}}
    - name: Cameras
      CameraManager: {{mainCamera: MainCamera, mainVirtualCamera: Eye}}
      children: [{{name: MainCamera, Camera: {{}}}}, {{name: Eye, VirtualCamera: {{}}}}]
- {{name: Hud, use: devtools/WeaponTestHud}}
)",
                       mode);
}

// The parameter serves the TEST_P case alone. The TEST_F cases share the fixture but must not call
// GetParam(), which has no value there.
class WeaponTestSceneTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Degrees of yaw for one frame of mouse movement.
    float TurnFor() {
        const float before = TestPlayerController::Instance()->lastRotY;
        InputFeed::MoveMouse({40, 0});
        Step();
        return DeltaAngle(before, TestPlayerController::Instance()->lastRotY);
    }
};

TEST_P(WeaponTestSceneTest, TheGunIsReadyAndOnlyTheJoystickModeShowsTheStick) {
    LoadGameScene(TestScene(GetParam()));
    const auto gun = On<Weapon>("M2Browning");
    ASSERT_TRUE(gun->UsedWeaponStatTemplate) << "the gun was given its statistics before its first frame";
    EXPECT_EQ(TestPlayerController::Instance()->CurrentWeapon.Get(), gun.Get());
    EXPECT_EQ(UI::CombatPanel::Instance()->joystick->Node()->IsActiveSelf(), GetParam() == "MobileJoystick");
}

INSTANTIATE_TEST_SUITE_P(Modes, WeaponTestSceneTest, testing::Values("Mouse", "MobileJoystick", "MobilePan"));

TEST_F(WeaponTestSceneTest, TheMagazineNeverEmptiesAndAReloadCanStartAgain) {
    LoadGameScene(TestScene("Mouse"));
    const auto gun = On<Weapon>("M2Browning");
    const auto tester = TestPlayerController::Instance();
    tester->PullTrig();
    // Three seconds with the trigger held leave the count at 999, so the magazine is still full
    // for the reloads below.
    Wait(3);
    EXPECT_EQ(gun->BulletsInMagazine, 999);
    tester->ReleaseTrig();

    // A full magazine, and a reload under way: a battle would refuse both.
    const auto reloads = [] { return StatisticsManager::Instance()->GetInteger("LevelManuelReloadCount"); };
    const int32_t before = reloads();
    tester->Reload();
    // The second call comes 0.2 seconds into the first reload, and both must count, hence the rise
    // by 2.
    Wait(0.2);
    tester->Reload();
    EXPECT_EQ(reloads(), before + 2);
    EXPECT_TRUE(gun->IsReloading());
    EXPECT_TRUE(Player::WeaponSystem::WeaponTestManager::Instance()->IsWeaponOnReload);
    // The wait runs from the second call and lasts a full reload time, so it is long enough even
    // if that call started the reload afresh.
    Wait(gun->UsedWeaponStatTemplate->ReloadTime);
    EXPECT_FALSE(gun->IsReloading());
}

TEST_F(WeaponTestSceneTest, TheAimFollowsASavedSensitivityAtOnceAndIsFasterInTheFastScenes) {
    LoadGameScene(TestScene("Mouse"));
    const float usual = TurnFor();
    // A gun that did not turn would pass the next check, since twice zero is zero.
    ASSERT_GT(usual, 0);

    CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    common.Sensitivity *= 2;
    // The field is written directly, so this announcement is what tells the aim about it; no scene
    // load comes between.
    SceneSettings::InvokeDataChanged();
    EXPECT_NEAR(TurnFor(), usual * 2, usual / 100);
    // Restored before the next scene, so that the doubled turn there comes from the scene's name
    // alone.
    common.Sensitivity /= 2;

    LoadGameScene(TestScene("Mouse"), "M5001");
    EXPECT_NEAR(TurnFor(), usual * 2, usual / 100);
}

TEST_F(WeaponTestSceneTest, TheMouseTurnsTheGunAtTheSettingsSpeedAndLeavesTheCursorFree) {
    LoadGameScene(TestScene("Mouse"));
    // A hand that moves 40 pixels in a frame turns the gun by that speed times the frame, times the sensitivity.
    const float perFrame =
        40 * Input::AxisPerPixelPerSecond * CommonSettingsManager::CommonSettingsInstance().Sensitivity;
    // The frame's length drops out: 40 pixels in a frame is a speed of 40 divided by the frame
    // time, and the turn multiplies by that time again. The tolerance is one percent.
    EXPECT_NEAR(TurnFor(), perFrame, perFrame / 100);

    InputFeed::SetButton(MouseButton::Left, true);
    Step();
    InputFeed::SetButton(MouseButton::Left, false);
    Step(2);
    EXPECT_FALSE(Input::IsCursorLocked());
}

TEST(JoystickTurnTest, TheLargerDeflectionPicksOneBandForBothAxes) {
    // Degrees per frame at speed 1: band speed x deflection x physics step / 2.4.
    const auto turn = [](Vec2 deflection) { return Player::WeaponAim::JoystickTurn(deflection, 1); };
    const auto expected = [](float bandSpeed, float axis) { return bandSpeed * axis * 0.02f / 2.4f; };
    struct Case {
        Vec2 deflection;
        float yaw, pitch;
    };
    for (const Case& each : {
             // The speeds lie on two straight bands. From 0.3 to 0.6 they climb from 25 towards
             // 45, so 0.59 gives 44.333; at 0.6 they jump to 50 and climb by 62.5 per unit, so 0.8
             // gives 62.5. In the last case the small axis uses the upper band too: 50 - 0.5 x
             // 62.5 = 18.75. The size picks the band and the sign stays with the turn.
             Case{{0.59f, 0}, expected(44.333f, 0.59f), 0},
             Case{{0.6f, 0}, expected(50, 0.6f), 0},
             Case{{0, -0.3f}, 0, expected(25, -0.3f)},
             // Unclamped: the small axis is remapped from the large one's band.
             Case{{0.1f, 0.8f}, expected(18.75f, 0.1f), expected(62.5f, 0.8f)},
         }) {
        EXPECT_NEAR(turn(each.deflection).x, each.yaw, 1e-3f) << each.deflection.x << ", " << each.deflection.y;
        EXPECT_NEAR(turn(each.deflection).y, each.pitch, 1e-3f) << each.deflection.x << ", " << each.deflection.y;
    }
}

}  // namespace
