/*
 * Exercises the practice range from its entry to its exit: the dummies, the camera, the ammunition
 * and the replacement of one-shot weapons. Each test starts in the menu that the fixture has
 * loaded, enters by a weapon id or through the armory, and lets game time pass before it reads the
 * result. The managers and the inventory are shared instances, so a second visit within one test
 * meets what the first one left behind.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/devtools/range/armory_range_manager.h"
#include "game/devtools/range/shooting_range_controller.h"
#include "game/devtools/range/target_dummy_controller.h"
#include "game/devtools/range/target_dummy_damageable.h"
#include "game/devtools/range/target_dummy_manager.h"
#include "menu_test.h"

namespace {

using RangeTest = MenuTest;
using Valdrake::Game::Inventory;

constexpr int32_t M2Browning = 0, Kar98k = 2, Mg42 = 7, Bazooka = 17;

TEST_F(RangeTest, ADummyCanBeHitOnlyWhileItIsUp) {
    ArmoryRangeManager::Instance()->GotoRange(M2Browning);
    Step();
    const auto dummy = On<TargetDummyController>("Dummy1");
    const auto body = dummy->Get<TargetDummyDamageable>();
    const auto figure = dummy->Node()->FindDescendant("Figure");
    const auto hit = [&](float damage) { body->TakeDamage(damage, DamageSource::Player, DamageType::BodyShot); };
    // Dummies otherwise rise by themselves, as the next test shows, so they are stopped before
    // this one is raised by hand.
    TargetDummyManager::Instance()->StopDummies();
    dummy->ActivateDummy(1);
    hit(1);
    const Color hitColor = figure->Get<Outline>()->color;
    Wait(0.3);
    // This leaves half a point of health, and the dummy must still go down: so small a remainder
    // counts as dead.
    hit(body->CurrentHP() - 0.5f);
    EXPECT_FALSE(dummy->IsActive);
    EXPECT_NE(figure->Get<Outline>()->color, hitColor);

    // The first hit is now 0.6 s old and the fatal one 0.3 s, so an end timed from the first hit
    // must not cut the second flash short.
    Wait(0.3);
    EXPECT_TRUE(figure->Get<Outline>()->IsEnabled()) << "the death flash has its own full time";
    EXPECT_EQ(figure->Get<Animator>()->StateName(), "Flip");
    Wait(0.2);
    // By 0.5 s after the fatal hit the flash is over, and a hit on a fallen dummy must not light
    // it again.
    hit(1);
    EXPECT_FALSE(figure->Get<Outline>()->IsEnabled());
}

TEST_F(RangeTest, DummiesStartDownRiseToTheirLimitAndFallWhenThePlayerLeaves) {
    // Taken before entering, because leaving must bring back this very camera as both the active
    // and the main one.
    const auto menuView = CameraManager::Instance()->ActiveVirtualCamera();
    ArmoryRangeManager::Instance()->GotoRange(M2Browning);
    EXPECT_TRUE(On<TargetDummyDamageable>("Dummy1")->IsDead());
    Wait(20);
    EXPECT_EQ(TargetDummyManager::Instance()->ActiveDummyCount(), 6);

    ShootingRangeController::Instance()->ExitRange();
    Wait(3);
    EXPECT_EQ(TargetDummyManager::Instance()->ActiveDummyCount(), 0);
    EXPECT_EQ(CameraManager::Instance()->ActiveVirtualCamera(), menuView);
    EXPECT_EQ(CameraManager::Instance()->MainVirtualCamera(), menuView);
}

TEST_F(RangeTest, EveryVisitBringsItsOwnGunsMagazine) {
    ArmoryRangeManager::Instance()->GotoRange(Kar98k);
    EXPECT_FALSE(ShootingRangeController::IsOpen()) << "an id must name a machine gun";
    for (const int32_t id : {Mg42, M2Browning}) {
        ArmoryRangeManager::Instance()->GotoRange(id);
        Step(2);
        EXPECT_EQ(Inventory::Instance()->primaryAmmoInMagazine, Gun(id)->weaponStats.at(0)->MagazineSize);
        EXPECT_EQ(Inventory::Instance()->PrimaryAmmo, 10000);
        // Leaves with bullets in the air.
        Player::PlayerController::Instance()->PullTrig();
        // The trigger is still held on leaving, so the second visit also has to start cleanly
        // after an exit in the middle of firing.
        Wait(0.3);
        ShootingRangeController::Instance()->ExitRange();
        Wait(1);
    }
}

TEST_F(RangeTest, AOneShotWeaponIsReplacedAfterEveryShot) {
    OpenArmoryAt(Gun(Bazooka));
    UIManager::Instance()->GoToRange();
    Step(2);
    for (int32_t shot = 1; shot <= 3; ++shot) {
        Player::PlayerController::Instance()->PullTrig();
        Player::PlayerController::Instance()->ReleaseTrig();
        // The count runs on across replacements, so reaching 2 and 3 proves that each later pull
        // fired. The wait below gives the next weapon time to arrive.
        EXPECT_EQ(Inventory::Instance()->SpentSecondaryAmmo, shot);
        Wait(3.5);
    }
}

}  // namespace
