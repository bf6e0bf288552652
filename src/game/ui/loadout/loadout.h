#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "game/battle/player/weapons/weapon_item.h"

namespace Game::Levels {
struct Level;
}

namespace UI::MainScreen::Armory {

/// The weapon that the player has chosen for one kind of level. None of its operations saves.
struct Loadout {
    DECLARE_RECORD(Loadout);
    using WeaponType = Player::WeaponSystem::WeaponItemSystem::WeaponItem::WeaponType;

    static inline PerRun<std::shared_ptr<Loadout>> ChosenLoadout;
    /// Takes the place of the chosen weapon in the next battle only, and is never stored.
    static inline PerRun<std::optional<int32_t>> LentWeaponID;
    static inline PerRun<Event<std::shared_ptr<Loadout>>> LoadoutSelected;
    static inline PerRun<Event<std::shared_ptr<Loadout>>> LoadoutSettingsChanged;

    /// Makes it on first use; the beach tutorial gets one of its own that is never stored.
    static std::shared_ptr<Loadout> GetLoadout(WeaponType type);
    static WeaponType WeaponTypeOf(const Game::Levels::Level& level);
    static void SetChosenLoadout(WeaponType type);
    static void InvokeLoadoutSelected();
    static void InvokeLoadoutSettingsChanged(const std::shared_ptr<Loadout>& loadout);
    static bool CheckTutorialScene();
    /// Empty for secondary weapons.
    static std::vector<Game::Inventory::InventoryTuple> GetPowerupsForWeaponType(WeaponType type);
    static int32_t ChosenSecondaryWeaponID();
    static void SetChosenSecondaryWeaponID(int32_t id);

    /// These two equip the battle's primary weapon.
    static void LoadLoadout();
    static void LoadEventLoadout();

    int32_t ChosenHeroID = 0;
    /// -1 until one is chosen.
    int32_t ChosenWeaponID = 0;
    WeaponType CurrentType = WeaponType::MachineGun;
};

}  // namespace UI::MainScreen::Armory
