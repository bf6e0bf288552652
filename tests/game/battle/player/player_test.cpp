#include "../units/battlefield_test.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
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

}  // namespace
