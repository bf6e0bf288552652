/*
 * Maps the name of a grant to the code that gives it. Find looks the name up in a fixed table,
 * within the set that the caller asks for, and returns a handler that needs no arguments because
 * each one carries its own. Weapon grants load the weapon, unlock it, raise its level, equip it
 * and save the game, in that order. Energy grants go to the lives manager, and one grant only sets
 * a run-time flag.
 */
#include "game/economy/items/grant_handlers.h"

#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/preferences.h"

namespace GrantHandlers {
namespace {

using Game::Cards::UnlockManager;
using Player::WeaponSystem::WeaponItemSystem::WeaponItem;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;
using UI::MainScreen::Armory::Loadout;
using enum WeaponItem::WeaponType;

std::shared_ptr<WeaponItem> LoadWeapon(const std::string& name) {
    // The name becomes part of the asset path, so it must match the asset's name. The callers take
    // null to mean that there is nothing to give.
    return Assets::Load<WeaponItem>("ScriptObjects/Weapon/" + name);
}

// Comes last in a grant, so that the save includes the unlock and the level as well as the new
// loadout choice.
void EquipAndSave(const WeaponItem& weapon, WeaponItem::WeaponType type) {
    Loadout::GetLoadout(type)->ChosenWeaponID = weapon.id;
    Managers::GameManager::Instance()->SaveGameData();
}

/// Goes through the upgrade rules, so each step counts as an upgrade made.
void GainGoldenMachineGun(const std::string& name, const std::string& preference) {
    // Written before the weapon is loaded, so the preference is set even when the load gives null.
    platform::Preferences::SetString(preference, "yes");
    const auto weapon = LoadWeapon(name);
    if (!weapon) return;
    UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
    while (UnlockManager::Instance()->UpgradeWeapon(*weapon)) continue;
    EquipAndSave(*weapon, MachineGun);
}

void GiveEveryTierOneWeapon() {
    // Unlike the single weapon grants, this neither equips a weapon nor saves the game itself.
    for (const auto& weapon : UIDataMediator::GetAllWeaponData(false)) {
        if (weapon->tier == Game::Inventory::Item::ItemGrade::Tier1)
            UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
    }
}

void GainEnergy(int32_t lives) { LivesManager::Instance()->GiveLives(lives, LivesManager::EnergyGainType::Overload); }
void GainInfiniteEnergy(int32_t minutes) { LivesManager::Instance()->GiveInifinite(minutes); }

// One row of the table. An empty onlyIn makes the row valid in both sets.
struct Entry {
    std::string_view name;
    std::optional<Set> onlyIn;
    Handler handler;
};
constexpr std::nullopt_t Both = std::nullopt;

// Rows are tried from the top and the first match wins. A name may appear twice if its rows belong
// to different sets, as Gain3Energy does.
constexpr Entry Entries[] = {
    {"GainLevel3Browning", Both, [] { GainGoldenMachineGun("M2Browning", "BROWNINGGOLD"); }},
    {"GainLevel3Type92", Both, [] { GainGoldenMachineGun("Type92HMG", "TYPE92GOLD"); }},
    {"GainLevel2Mg42", Both, [] { GainWeapon("MG42", 2, MachineGun); }},
    {"GainLevel1QuadrupleMinigun", Both, [] { GainWeapon("QuadrupleMinigun", 1, MachineGun); }},
    {"GainLevel1SG43", Set::General, [] { GainWeapon("SG43", 1, MachineGun); }},
    {"GainLevel3Arisaka", Both, [] { GainWeapon("ArisakaSniper", 3, SniperRifle); }},
    {"GainLevel3DSHK", Both, [] { GainWeapon("DShK", 3, MachineGun); }},
    {"GainLevel3TripleMinigun", Both, [] { GainWeapon("TripleMinigun", 3, MachineGun); }},
    {"GainLevel3Minigun", Both, [] { GainWeapon("Minigun", 3, MachineGun); }},
    {"GainToxicCannon", Both, [] { GainWeapon("M1A1_Toxic", 1, Secondary); }},
    {"GainEnergyCannon", Both, [] { GainWeapon("M1A1_Energy", 1, Secondary); }},
    {"GainDragonCannon", Both, [] { GainWeapon("M1A1_Dragon", 1, Secondary); }},
    {"GiveEveryTierOneWeapon", Set::Shop, GiveEveryTierOneWeapon},
    {"Gain1Energy", Set::General, [] { GainEnergy(1); }},
    {"Gain2Energy", Set::General, [] { GainEnergy(2); }},
    {"Gain3Energy", Set::General, [] { GainEnergy(3), Log::Info("Gain3Energy"); }},
    {"Gain3Energy", Set::Shop, [] { GainEnergy(3); }},
    {"GainInfiniteEnergy30mins", Both, [] { GainInfiniteEnergy(30); }},
    {"GainInfiniteEnergy3hrs", Set::Shop, [] { GainInfiniteEnergy(3 * 60); }},
    {"GainInfiniteEnergy6hrs", Set::Shop, [] { GainInfiniteEnergy(6 * 60); }},
    {"GainInfiniteEnergy12hrs", Set::Shop, [] { GainInfiniteEnergy(12 * 60); }},
    {"GainInfiniteEnergy48hrs", Set::Shop, [] { GainInfiniteEnergy(48 * 60); }},
    {"EnableNoOverHeating", Both, [] { RunTimeDataManager::RTDInstance().isNoOverHeatingOn = true; }},
};

}  // namespace

Handler Find(std::string_view name, Set set) {
    for (const Entry& entry : Entries) {
        // A row without a set falls back to the requested one and so always passes. Asking for
        // Gain3Energy in Shop passes over the General row and finds the one after it, while
        // Gain1Energy in Shop finds nothing and gives null.
        if (entry.name == name && entry.onlyIn.value_or(set) == set) return entry.handler;
    }
    return nullptr;
}

void GainWeapon(const std::string& name, int32_t level, WeaponItem::WeaponType type) {
    // Levels count from 1 here; any other value is ignored without a log line.
    if (level < 1 || level > 3) return;
    try {
        const auto weapon = LoadWeapon(name);
        if (!weapon) return;
        // Unlocking comes before the upgrade state is fetched, since that state is dereferenced at
        // once.
        UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
        auto& heldLevel = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon)->UpgradeLevel;
        // Stored levels count from 0, so level 3 becomes 2. The larger value stays: a weapon held
        // at 2 is not lowered by a grant of level 1, which is 0. Writing through the reference
        // changes the held state itself.
        heldLevel = std::max(heldLevel, static_cast<Game::Cards::UpgradeLevel>(level - 1));
        EquipAndSave(*weapon, type);
    } catch (const std::exception& error) {
        // An exception ends the grant here and is only reported, so the caller does not learn that
        // it failed.
        platform::CrashReports::Record(error);
        Log::Error("Could not find a weapon to give");
    }
}

}  // namespace GrantHandlers
