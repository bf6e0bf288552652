/*
 * Takes the guns of the weapon data into battle one by one and checks their rate of fire, damage,
 * reload and overheat, then checks which gun is in hand when the chosen one does not exist. Mount
 * sets level and loadout before the battle starts, because the gun in hand comes from them. Fire
 * then works the trigger frame by frame and counts rounds by the inventory. The suite is
 * instantiated with 30 and 60, which Mount uses as the frames per second.
 */
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/shooting_mark.h"
#include "game/battle/player/weapons/automatic_weapon.h"
#include "game/battle/player/weapons/sniper_rifle.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/battle/units/battlefield_test.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"

namespace {

using Player::PlayerController;
using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;
using WeaponItem = Player::WeaponSystem::WeaponItemSystem::WeaponItem;
using WeaponType = WeaponItem::WeaponType;
using UI::MainScreen::Armory::Loadout;

class GunsTest : public BattlefieldTest, public testing::WithParamInterface<int32_t> {
protected:
    /// A battle of the gun's own kind, with that gun at hand.
    Ref<Weapon> Mount(const WeaponItem& gun) {
        const auto progress = Game::Levels::LevelProgressManager::Instance();
        // The level settles the kind of gun the battle is fought with: 4 for a sniper rifle, 6 for
        // anti-air, and 2 for the rest, secondary guns included.
        progress->CurrentLevelID = gun.type == WeaponType::SniperRifle ? 4 : gun.type == WeaponType::AntiAir ? 6 : 2;
        if (gun.type == WeaponType::Secondary) {
            // A secondary gun comes with the second rank and a charged bar.
            Managers::RankedManager::Instance()->AddXp(1'000'000);
            WeaponManager::SetSecondaryWeaponEnergy(5);
            Loadout::SetChosenSecondaryWeaponID(gun.id);
        } else {
            Loadout::LentWeaponID = gun.id;
        }
        StartBattle(fmt::format("{}{}", Lines, ShootingMark));
        framesPerSecond = GetParam();
        Wait(1);
        // The battle opens with the primary gun up, so a secondary one has to be swapped in, and
        // the swap needs time to end before the gun is read.
        if (gun.type == WeaponType::Secondary) {
            Player().SwitchBetweenWeapons(Weapon::WeaponCategory::Secondary);
            Wait(1.5);
        }
        return Player().CurrentWeaponComponent();
    }

    static PlayerController& Player() { return *PlayerController::Instance(); }
    static int32_t Spent() {
        // Adds both kinds of ammunition, so that the callers need not know which one the gun in
        // hand uses.
        const auto inventory = Valdrake::Game::Inventory::Instance();
        return inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo;
    }

    /// Rounds fired while the trigger is held, or pressed again at every frame, for that long.
    int32_t Fire(double seconds, bool pressAgain) {
        const int32_t before = Spent();
        for (int32_t frame = 0; frame < RoundToInt(seconds * framesPerSecond); ++frame) {
            // A held trigger is pulled on the first frame only. Pressing again pulls and releases
            // it around each frame, so 0.5 seconds at 30 frames per second make 15 separate
            // presses.
            if (pressAgain || frame == 0) Player().PullTrig();
            Step();
            if (pressAgain) Player().ReleaseTrig();
        }
        Player().ReleaseTrig();
        return Spent() - before;
    }
};

TEST_P(GunsTest, EveryGunMountsFiresAtItsRateHurtsAndReloadsOrOverheats) {
    for (const auto& gun : UIDataMediator::GetAllWeaponData(true)) {
        SCOPED_TRACE(gun->weaponTemplate.Name());
        const Ref<Weapon> weapon = Mount(*gun);
        // With another gun in hand the figures below would be compared with the wrong stats, so a
        // mismatch ends the test.
        ASSERT_TRUE(weapon && weapon->weaponItem == gun);
        const auto& stats = *weapon->UsedWeaponStatTemplate;
        const float hp = ShootingMarkHP();

        const auto automatic = weapon->Node()->Get<Player::WeaponSystem::AutomaticWeapon>();
        const auto rifle = weapon->Node()->Get<Player::WeaponSystem::SniperRifle>();
        const float interval = Weapon::RPMtoRate(static_cast<float>(weapon->FireRate()));
        EXPECT_GT(stats.FireRate, 0);
        EXPECT_GE(stats.OverheatTime, interval);
        EXPECT_GT(stats.CoolDownTime, 0);
        if (!rifle && gun->type != WeaponType::Secondary) {
            EXPECT_GE(stats.Spread.x, 0.01f);
            EXPECT_LE(stats.Spread.x, 0.02f);
        }
        if (gun->type == WeaponType::MachineGun) {
            // A tap is never a single round.
            const int32_t before = Spent();
            Player().PullTrig();
            Step();
            Player().ReleaseTrig();
            Wait(1);
            EXPECT_EQ(Spent() - before, 3) << "a tap";
        }
        if (gun->type == WeaponType::Secondary) {
            // Two seconds hold 60 fresh presses at 30 frames per second, and still only one round
            // may leave.
            EXPECT_EQ(Fire(2, true), 1);
        } else if (rifle) {
            // A rifle works its bolt between shots, however often the trigger is pressed.
            const double seconds = rifle->chamberSpeed * 2.5;
            // Shots fall after 0, 1 and 2 chamber times; the fourth would need 3, and the trigger
            // is worked for only 2.5.
            EXPECT_EQ(Fire(seconds, true), 3);
        } else {
            // Short of an overheat and of an empty magazine.
            const double seconds = std::min(
                {0.9 * stats.OverheatTime, 2.0, 0.9 * interval * static_cast<float>(weapon->BulletsInMagazine)});
            // The first round leaves at once and another after each interval: at 0.1 s between
            // rounds, 1.85 s give 1 + 18 = 19. The margin is one round and 2 percent, here 1.38,
            // for rounds that wait for the next frame.
            const int32_t expected = 1 + static_cast<int32_t>(seconds / interval);
            EXPECT_NEAR(Fire(seconds, false), expected, 1.0 + expected / 50.0) << seconds << " s";
        }
        Wait(0.5);
        EXPECT_LT(ShootingMarkHP(), hp) << "the round hurt its mark";

        if (gun->type == WeaponType::Secondary || stats.MagazineSize == 1) continue;
        // A rifle's bolt counts as a reload, and a second one would be refused.
        ASSERT_TRUE(WaitUntil([&] { return !weapon->IsReloading(); }, 5));
        Player().Reload();
        EXPECT_TRUE(weapon->IsReloading());
        Wait(stats.ReloadTime + 1.5);
        EXPECT_FALSE(weapon->IsReloading());
        const auto inventory = Valdrake::Game::Inventory::Instance();
        // The magazine has to be full, unless the reserve ran out while filling it.
        EXPECT_TRUE(weapon->BulletsInMagazine == stats.MagazineSize || inventory->PrimaryAmmo == 0);

        // Overheating is tried only on a gun that gets hot before it runs empty. With a limit of 3
        // s and 0.1 s between rounds, 40 rounds last 4 s and will do, but 20 last 2 s and will
        // not.
        if (automatic && stats.OverheatTime < static_cast<float>(weapon->BulletsInMagazine) * interval) {
            Fire(stats.OverheatTime + 0.5, false);
            EXPECT_TRUE(automatic->IsOverheated());
            EXPECT_EQ(Fire(0.5, false), 0) << "an overheated gun is locked";
            Wait(stats.CoolDownTime + 1);
            EXPECT_FALSE(automatic->IsOverheated());
            EXPECT_GT(Fire(0.5, false), 0) << "and fires again once cool";
        }
    }
}

TEST_P(GunsTest, AChoiceThatMatchesNoGunGoesIntoBattleWithTheDefaultGun) {
    // Each row pairs a kind of gun with the level that calls for it and the id of its default gun.
    // The choices made below, -1 and 999, match no gun.
    for (const auto& [type, level, fallback] :
         {std::tuple(WeaponType::MachineGun, 2, 0), std::tuple(WeaponType::SniperRifle, 4, 2),
          std::tuple(WeaponType::AntiAir, 6, 3)}) {
        Game::Levels::LevelProgressManager::Instance()->CurrentLevelID = level;
        Loadout::GetLoadout(type)->ChosenWeaponID = type == WeaponType::MachineGun ? -1 : 999;
        StartBattle();
        const auto weapon = Player().CurrentWeaponComponent();
        ASSERT_TRUE(weapon) << static_cast<int>(type);
        EXPECT_EQ(weapon->weaponItem->id, fallback);
        EXPECT_EQ(Loadout::GetLoadout(type)->ChosenWeaponID, type == WeaponType::MachineGun ? -1 : 999)
            << "the choice stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, GunsTest, testing::Values(30, 60));

}  // namespace
