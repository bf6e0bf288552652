#include "../units/battlefield_test.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "game/battle/player/boosters/booster.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/bomb_shower_spawner.h"
#include "game/battle/player/weapons/sniper_rifle.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/progression/levels/level_progress_manager.h"

namespace {

using Player::PlayerController;
using Player::WeaponSystem::Weapon;

class PlayerTest : public BattlefieldTest {
protected:
    static PlayerController& Gunner() { return *PlayerController::Instance(); }
    static Ref<SceneNode> Eye() { return CameraManager::Instance()->MainCamera()->Node(); }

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

TEST_F(PlayerTest, AScopedHeadShotFromAfarRidesWithTheBulletAndComesBack) {
    Game::Levels::LevelProgressManager::Instance()->CurrentLevelID = 4;
    StartBattle("");
    const Soldier soldier = Send(TroopTypes::Rifleman);
    Step(2);
    soldier->ChangeMovementMode(Enemy::Nav_AI::MovementModes::Crouch);
    Wait(1);
    const auto health = soldier->Get<EnemyHpController>();
    const Vec3 head = health->DamageAreaColliders.at(0)->WorldCenter();
    ASSERT_GT(Distance(head, Eye()->Position()), 40);

    Gunner().ToggleZoom();
    Wait(0.6);
    ASSERT_TRUE(*Weapon::IsZoomedIn);
    ASSERT_TRUE(AimAt(head));
    const auto cameras = CameraManager::Instance();
    Gunner().PullTrig();
    Gunner().ReleaseTrig();
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() < 0.1f; }, 1)) << "the bullet camera took over";
    EXPECT_FALSE(cameras->MainVirtualCamera()->IsEnabled());
    EXPECT_FALSE(cameras->CrosshairEnabled);

    ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 1; }, 5));
    EXPECT_TRUE(cameras->MainVirtualCamera()->IsEnabled());
    EXPECT_TRUE(cameras->CrosshairEnabled);
    EXPECT_LE(health->CurrentHP(), 0) << "the round went home";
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

}  // namespace
