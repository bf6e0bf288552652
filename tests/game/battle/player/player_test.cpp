#include "../units/battlefield_test.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/battle/player/ammunition/fifty_caliber_sniper.h"
#include "game/battle/player/boosters/booster.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/bomb_shower_spawner.h"
#include "game/battle/player/weapons/sniper_rifle.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace {

using Player::PlayerController;
using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;

class PlayerTest : public BattlefieldTest {
protected:
    static PlayerController& Gunner() { return *PlayerController::Instance(); }
    static Ref<SceneNode> Eye() { return CameraManager::Instance()->MainCamera()->Node(); }

    /// As its close button would.
    static void ShutPopup() {
        if (const auto popup = UI::MainScreen::Popups::PopupManager::Instance()->ActivePopup()) {
            popup->FindDescendant("CloseButton")->Get<Button>()->Click();
        }
    }

    /// Turns the gun with the mouse, as a steady hand would, until the middle of the view lies on that point.
    bool AimAt(Vec3 point) {
        for (int32_t frame = 0; frame < 200; ++frame) {
            const Vec3 wanted = (point - Eye()->Position()).Normalized();
            const Vec3 seen = Eye()->Forward();
            const float yaw = DeltaAngle(std::atan2(seen.x, seen.z) * RadiansToDegrees,
                                         std::atan2(wanted.x, wanted.z) * RadiansToDegrees);
            const float pitch = (std::asin(wanted.y) - std::asin(seen.y)) * RadiansToDegrees;
            if (std::abs(yaw) < 0.02f && std::abs(pitch) < 0.02f) return true;
            const float perPixel = Gunner().DegreesPerMousePixel();
            InputFeed::MoveMouse(Vec2{yaw, pitch} * (0.5f / perPixel));
            Step();
        }
        return false;
    }
};

TEST_F(PlayerTest, AHitInTheHeadCountsThreeTimesAndInTheLegsHalf) {
    StartBattle("");
    const Soldier soldier = Send(TroopTypes::Rifleman);
    Step(2);
    const auto health = soldier->Get<EnemyHpController>();
    ASSERT_TRUE(health->HasZones());
    const auto& zones = health->DamageAreaColliders;
    EXPECT_GT(zones.at(0)->WorldCenter().y, zones.at(1)->WorldCenter().y) << "the head is above the body";
    EXPECT_GT(zones.at(1)->WorldCenter().y, zones.at(2)->WorldCenter().y) << "and the body above the legs";
    for (const auto& [zone, expected] : {std::pair(0, 30.0f), std::pair(1, 10.0f), std::pair(2, 5.0f)}) {
        const float before = health->CurrentHP();
        health->TakeDamage(10, zones.at(zone), DamageSource::Player, DamageType::None);
        EXPECT_FLOAT_EQ(before - health->CurrentHP(), expected) << zone;
    }
}

TEST_F(PlayerTest, AScopedKillFromAfarRidesWithTheBulletAndComesBack) {
    struct Shot {
        TroopTypes troop;
        int32_t zone;
        bool timeStopperOnTheWay;
    };
    // A flamethrower's fuel tank bursts from a body shot that kills him.
    for (const auto& [troop, zone, timeStopper] :
         {Shot{TroopTypes::Rifleman, 0, false}, Shot{TroopTypes::Flamethrower, 1, false},
          Shot{TroopTypes::Rifleman, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(troop), zone, timeStopper));
        Game::Levels::LevelProgressManager::Instance()->CurrentLevelID = 4;
        StartBattle("");
        const Soldier soldier = Send(troop);
        Step(2);
        soldier->ChangeMovementMode(Enemy::Nav_AI::MovementModes::Crouch);
        Wait(1);
        const auto health = soldier->Get<EnemyHpController>();
        if (zone != 0) health->TakeDamage(health->CurrentHP() - 1, DamageSource::None, DamageType::None);
        const Vec3 mark = health->DamageAreaColliders.at(zone)->WorldCenter();
        ASSERT_GT(Distance(mark, Eye()->Position()), 40);

        Gunner().ToggleZoom();
        Wait(0.6);
        ASSERT_TRUE(*Weapon::IsZoomedIn);
        ASSERT_TRUE(AimAt(mark));
        const auto cameras = CameraManager::Instance();
        Gunner().PullTrig();
        Gunner().ReleaseTrig();
        ASSERT_TRUE(WaitUntil([] { return Time::Scale() < 0.1f; }, 1)) << "the bullet camera took over";
        EXPECT_FALSE(cameras->MainVirtualCamera()->IsEnabled());
        EXPECT_FALSE(cameras->CrosshairEnabled);
        if (timeStopper) {
            InputFeed::SetKey(Key::Digit1, true);
            InputFeed::SetKey(Key::Digit1, false);
        }

        const auto bullet = Scenes::Find<Player::AmmunitionSystem::Ammunitions::FiftyCaliberSniper>();
        ASSERT_TRUE(bullet && bullet->IsBulletCamRunning());
        ASSERT_TRUE(WaitUntil([&] { return !bullet->IsBulletCamRunning(); }, 5));
        // The view goes back to the gun, or to the scope when it is raised again.
        Step(2);
        EXPECT_TRUE(cameras->MainVirtualCamera()->IsEnabled() || *Weapon::IsZoomedIn);
        EXPECT_EQ(Time::Scale(), timeStopper ? 0.2f : 1) << "a time stopper keeps its own pace";
        EXPECT_LE(health->CurrentHP(), 0) << "the round went home";
        Wait(8);
        EXPECT_EQ(Time::Scale(), 1);
        if (*Weapon::IsZoomedIn) Gunner().ToggleZoom();
        Wait(0.6);
        EXPECT_TRUE(cameras->MainVirtualCamera()->IsEnabled());
        EXPECT_TRUE(cameras->CrosshairEnabled);
    }
}

TEST_F(PlayerTest, TheBombShowerFallsOnTheEnemyAndStops) {
    StartBattle();
    std::vector<Soldier> squad;
    for (int32_t count = 0; count < 4; ++count) squad.push_back(Send(TroopTypes::Rifleman));
    Wait(4);
    InputFeed::SetKey(Key::Digit2, true);
    InputFeed::SetKey(Key::Digit2, false);
    const auto shower = BombShowerSpawner::Instance();
    ASSERT_TRUE(WaitUntil([&] { return shower->IsBombarding(); }, 5)) << "after the countdown";
    EXPECT_TRUE(WaitUntil([&] { return !shower->IsBombarding(); }, 10));
    EXPECT_TRUE(std::ranges::any_of(squad, [](const Soldier& soldier) {
        return soldier->Get<EnemyHpController>()->CurrentHP() < soldier->Get<EnemyHpController>()->MaxHP();
    }));
}

TEST_F(PlayerTest, AMineAndAClaymoreGoOffUnderASoldierAndABarrelWhenItIsShot) {
    for (const std::string_view kind : {"Mine", "Claymore", "Barrel"}) {
        SCOPED_TRACE(kind);
        StartBattle(
            fmt::format("{}- {{use: battle/Boosters, with: {{kinds: [{}], mine: [0, 57], claymore: [0, 55], "
                        "barrel: [0, 16]}}}}",
                        Lines, kind));
        const auto booster = Scenes::Find<Player::BoosterSystem::Booster>();
        ASSERT_TRUE(booster);
        const Soldier soldier = Send(TroopTypes::Rifleman);
        const auto health = soldier->Get<EnemyHpController>();
        if (kind == "Barrel") {
            Wait(1);
            EXPECT_TRUE(booster) << "a barrel waits for a shot";
            ASSERT_TRUE(AimAt(booster->Node()->Position() + Vec3::Up * 0.5f));
            for (int32_t shot = 0; shot < 10 && booster; ++shot) {
                Gunner().PullTrig();
                Step();
                Gunner().ReleaseTrig();
                Wait(0.3);
            }
        } else {
            Wait(4);
            EXPECT_LT(health->CurrentHP(), health->MaxHP()) << "the blast caught him";
        }
        EXPECT_FALSE(booster) << "and it is spent";
    }
}

TEST_F(PlayerTest, NoOrderOfPressesLeavesTheGunStuck) {
    using enum Key;
    constexpr std::array Keys{R, Q, E, Escape, Digit1, Digit2, Digit3, Space, Backspace};
    const auto strike = [](Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
    };
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Managers::RankedManager::Instance()->AddXp(1'000'000);
        WeaponManager::SetSecondaryWeaponEnergy(5);
        // Every other run, the binoculars come into it.
        StartBattle(Lines, 0, "Survive", seed % 2 ? "" : "powerUps: [SoloBomb, TimeStopper, MultipleBomb]");
        Valdrake::Game::Inventory::Instance()->PrimaryAmmo = 100000;
        const auto eye = CameraManager::Instance()->MainCamera();
        const Vec3 middle = eye->WorldToScreen(Eye()->Position() + Eye()->Forward() * 50);
        InputFeed::PlacePointer({middle.x, middle.y});
        RandomStream dice(seed);
        for (int32_t press = 0; press < 400; ++press) {
            const int32_t choice = dice.Range(0, 14);
            if (choice < 4) {
                InputFeed::SetButton(choice < 2 ? MouseButton::Left : MouseButton::Right, choice % 2 == 0);
            } else if (choice == 4) {
                // A pause, and back.
                strike(P);
                Step(dice.Range(1, 40));
                strike(P);
            } else {
                strike(Keys.at(choice - 5));
            }
            Step(dice.Range(1, 40));
            // A popup that asks to buy is soon shut.
            if (dice.Range(0, 2) == 0) ShutPopup();
        }

        // A player lets go, shuts a popup, resumes and puts the binoculars down.
        InputFeed::SetButton(MouseButton::Left, false);
        InputFeed::SetButton(MouseButton::Right, false);
        Step(2);
        ShutPopup();
        Step(2);
        if (Time::Scale() == 0) strike(P);
        strike(Backspace);
        Wait(20);
        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(Gunner().ActiveWeaponTransform()->IsActive());
        EXPECT_TRUE(Gunner().CanUseWeapon());
        EXPECT_FALSE(Gunner().IsSwapping());
        EXPECT_TRUE(CameraManager::Instance()->MainVirtualCamera()->IsEnabled());
        EXPECT_FALSE(*Weapon::IsZoomedIn);

        const auto inventory = Valdrake::Game::Inventory::Instance();
        const int32_t spent = inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo;
        InputFeed::SetButton(MouseButton::Left, true);
        Wait(4);
        InputFeed::SetButton(MouseButton::Left, false);
        EXPECT_GT(inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo, spent) << "the gun fires";
        InputFeed::SetButton(MouseButton::Right, true);
        Wait(1);
        EXPECT_TRUE(*Weapon::IsZoomedIn) << "and zooms";
        InputFeed::SetButton(MouseButton::Right, false);
        Wait(1);
    }
}

}  // namespace
