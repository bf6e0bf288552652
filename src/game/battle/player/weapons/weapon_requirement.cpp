/*
 * Decides whether the loadout chosen for a level may enter it. The level gives the loadout, the
 * loadout gives the gun, and the gun's tier and upgrade level are then weighed against the level's
 * index and its saved progress.
 */
#include "game/battle/player/weapons/weapon_requirement.h"

#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/loadout/loadout.h"

using Game::Levels::Level;
using UI::MainScreen::Armory::Loadout;
using WeaponType = Player::WeaponSystem::WeaponItemSystem::WeaponItem::WeaponType;
using ItemGrade = Game::Inventory::Item::ItemGrade;

namespace {
constexpr std::array DemandingLevels{7, 11, 13};
}

std::shared_ptr<Loadout> WeaponRequirement::LevelToLoadout(const Level& level) {
    return Loadout::GetLoadout(Loadout::WeaponTypeOf(level));
}

bool WeaponRequirement::IsWeaponAllowed(int32_t levelIndex) {
    const auto level = Game::Levels::LevelProgressManager::Instance()->GetLevelByIndex(levelIndex);
    const auto loadout = LevelToLoadout(*level);
    if (loadout->CurrentType != WeaponType::MachineGun) return true;

    // A negative ID, such as -1, is looked up as 0.
    const auto gun = Player::WeaponSystem::WeaponManager::GetWeaponByID(std::max(loadout->ChosenWeaponID, 0));
    if (!gun) return true;
    // This is only logged; such a gun doesn't count as weak and is let through.
    if (gun->tier == ItemGrade::NoTier) Log::Error("A Weapon with NoTier Exists");
    const bool weak = gun->tier == ItemGrade::Tier1 &&
                      Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*gun)->UpgradeLevel ==
                          Game::Cards::UpgradeLevel::Level1;
    // A Tier1 gun at Level1 is refused at index 7 until that level has been played, but allowed at
    // index 8.
    return !weak || level->SavedData->WasPlayed || std::ranges::count(DemandingLevels, levelIndex) == 0;
}
