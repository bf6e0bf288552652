/*
 * Checks two weapon rules by writing to the game's shared saved state and asking the static
 * functions for their verdict. The first decides whether the chosen machine gun may enter a level;
 * the second turns cleared stages into energy and energy into usable shots. No battle is started
 * here.
 */
#include "game/battle/player/weapons/weapon_manager.h"

#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_requirement.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/loadout/loadout.h"
#include "support/game_test.h"

namespace {

using Player::WeaponSystem::WeaponManager;
using UI::MainScreen::Armory::Loadout;
using WeaponType = Loadout::WeaponType;
using Game::Cards::UpgradeLevel;

using WeaponManagerTest = GameTest;

TEST_F(WeaponManagerTest, AStarterGunNeverUpgradedIsKeptOutOfThreeLevelsUntilTheyHaveBeenPlayed) {
    constexpr int32_t Starter = 0, BetterGrade = 7, SniperLevel = 3;
    // One row sets up a level, a gun, its upgrade and whether the level was played, then names the
    // verdict. The first three rows are refused; the later ones each change one thing, such as the
    // upgrade or the level, and are allowed.
    struct Case {
        int32_t levelIndex;
        int32_t chosenGun;
        UpgradeLevel upgrade;
        bool played;
        bool allowed;
    };
    for (const Case& test : {
             Case{7, Starter, UpgradeLevel::Level1, false, false},
             Case{11, -1, UpgradeLevel::Level1, false, false},
             Case{13, Starter, UpgradeLevel::Level1, false, false},
             Case{8, Starter, UpgradeLevel::Level1, false, true},
             Case{7, Starter, UpgradeLevel::Level2, false, true},
             Case{7, BetterGrade, UpgradeLevel::Level1, false, true},
             Case{7, Starter, UpgradeLevel::Level1, true, true},
             Case{SniperLevel, Starter, UpgradeLevel::Level1, false, true},
         }) {
        Loadout::GetLoadout(WeaponType::MachineGun)->ChosenWeaponID = test.chosenGun;
        // A chosen ID of -1 means no gun was picked. It is looked up as gun 0, so that row is
        // judged like the starter gun.
        const auto gun = WeaponManager::GetWeaponByID(std::max(test.chosenGun, 0));
        Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*gun)->UpgradeLevel = test.upgrade;
        const auto level = Game::Levels::LevelProgressManager::Instance()->GetLevelByIndex(test.levelIndex);
        level->SavedData->WasPlayed = test.played;
        EXPECT_EQ(WeaponRequirement::IsWeaponAllowed(test.levelIndex), test.allowed)
            << "level " << test.levelIndex << ", gun " << test.chosenGun << ", " << NameOf(test.upgrade)
            << (test.played ? ", played" : "");
        // Level and upgrade live in shared singletons, so they are put back before the next row or
        // test reads them.
        level->SavedData->WasPlayed = false;
        Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*gun)->UpgradeLevel = UpgradeLevel::Level1;
    }
}

TEST_F(WeaponManagerTest, SecondaryEnergyComesFromClearedStagesAfterTheFirstRankAndGivesOneShotLess) {
    // Without the XP added below, a cleared stage earns nothing, so this call has to come before
    // AddXp.
    WeaponManager::AddSecondaryWeaponEnergy();
    EXPECT_EQ(WeaponManager::SecondaryWeaponEnergy(), 0) << "not at the first rank";

    Managers::RankedManager::Instance()->AddXp(1'000'000);
    // Pairs of stages cleared and shots usable. Energy stops at 3 when added stage by stage, and
    // one unit gives no shot: 2 stages give 1 shot, while 3 and 4 both give 2.
    for (const auto& [stages, usable] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 2}}) {
        // Energy adds up from call to call, so it is emptied before the next row.
        WeaponManager::SetSecondaryWeaponEnergy(0);
        for (int32_t stage = 0; stage < stages; ++stage) WeaponManager::AddSecondaryWeaponEnergy();
        EXPECT_EQ(WeaponManager::SecondaryWeaponEnergy(), std::min(stages, 3)) << stages << " stages";
        EXPECT_EQ(WeaponManager::UsableSecondaryWeaponAmmo(), usable) << stages << " stages";
    }

    // The last row left 3, and an explicit amount is not held to that limit: 3 + 5 = 8. The usable
    // shots still stop at 2.
    WeaponManager::AddSecondaryWeaponEnergy(5);
    EXPECT_EQ(WeaponManager::SecondaryWeaponEnergy(), 8);
    EXPECT_EQ(WeaponManager::UsableSecondaryWeaponAmmo(), 2);
    WeaponManager::ClearSecondaryWeaponEnergy();
    EXPECT_EQ(WeaponManager::UsableSecondaryWeaponAmmo(), 0);
    // Clearing must also reach the stored statistic, not just the value WeaponManager reports.
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("SecondaryAmmoInventory"), 0);
}

}  // namespace
