/*
 * Keeps one weapon choice for each weapon type in the saved game and turns it into the gun that a
 * battle starts with. Lookups go through FindOrAdd, which creates a missing entry, and Equip
 * resolves the choice to a template and hands it to the weapon manager. The kit table supplies the
 * starting choice, the fallback gun and the suitable power-ups for a type.
 */
#include "game/ui/loadout/loadout.h"

#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace UI::MainScreen::Armory {
namespace {

using WeaponType = Loadout::WeaponType;

constexpr std::string_view _tutorialSceneName = "MBeachTutorial";
constexpr int32_t TutorialWeaponID = 7;
constexpr int32_t DefaultSecondaryWeaponID = 17;

/// What goes with one type of weapon.
struct Kit {
    // The weapon id that GetLoadout puts in a loadout it has to create.
    int32_t firstChoice = 0;
    /// Taken into battle when the choice matches no weapon.
    int32_t fallback = 0;
    // Item names, which must match the inventory's names exactly.
    std::array<std::string_view, 3> powerUps;
};

constexpr Kit KitOf(WeaponType type) {
    switch (type) {
        case WeaponType::MachineGun: return {-1, 0, {"Solo Bomb", "Multiple Bomb", "Giant Bomb"}};
        case WeaponType::SniperRifle: return {2, 2, {"Medic Kit", "Allied Support", "Faster Gun"}};
        case WeaponType::AntiAir: return {3, 3, {"Medic Kit", "Faster Gun", "Double Damage"}};
        default: return {};
    }
}

GameData& SavedGame() { return *Managers::GameManager::Instance()->gameData; }

// The result is shared with the saved game, so a change made through it changes the saved data in
// memory.
std::shared_ptr<Loadout> FindOrAdd(WeaponType type, int32_t weaponOfNewLoadout) {
    for (const auto& loadout : SavedGame().loadouts) {
        if (loadout && loadout->CurrentType == type) return loadout;
    }
    return SavedGame().loadouts.emplace_back(std::make_shared<Loadout>(Loadout{0, weaponOfNewLoadout, type}));
}

Template FindGun(WeaponType type, int32_t id) {
    for (const auto& weapon : UIDataMediator::GetWeaponData(type, UIDataMediator::ItemLookupType::All)) {
        if (weapon->id == id) return weapon->weaponTemplate;
    }
    return {};
}

// A machine gun never chosen has id -1, which matches no weapon here unless one carries that id,
// so the fallback 0 is tried. A lent id of 5 would be looked up instead of the stored one.
void Equip(WeaponType type) {
    // Taking the lent id also clears it, so that the following battle returns to the player's own
    // choice.
    const std::optional<int32_t> lent = std::exchange(*Loadout::LentWeaponID, std::nullopt);
    const Template chosen = FindGun(type, lent.value_or(Loadout::GetLoadout(type)->ChosenWeaponID));
    const auto weapons = Player::WeaponSystem::WeaponManager::Instance();
    // The template must be in place before the manager is initialized.
    weapons->PrimaryWeaponTemplate = chosen ? chosen : FindGun(type, KitOf(type).fallback);
    weapons->Initialize();
}

}  // namespace

DEFINE_TYPE(Loadout) {
    FIELD(ChosenHeroID);
    FIELD(ChosenWeaponID);
    FIELD(CurrentType);
}

std::shared_ptr<Loadout> Loadout::GetLoadout(WeaponType type) {
    // The tutorial's loadout ignores the requested type and is new on each call, so changes to it
    // do not carry over.
    if (CheckTutorialScene()) return std::make_shared<Loadout>(Loadout{0, TutorialWeaponID, WeaponType::MachineGun});
    return FindOrAdd(type, KitOf(type).firstChoice);
}

WeaponType Loadout::WeaponTypeOf(const Game::Levels::Level& level) {
    switch (level.type) {
        case Game::Levels::Level::LevelType::Antiair: return WeaponType::AntiAir;
        case Game::Levels::Level::LevelType::Sniper: return WeaponType::SniperRifle;
        default: return WeaponType::MachineGun;
    }
}

void Loadout::SetChosenLoadout(WeaponType type) {
    // Goes straight to the saved entries, without the tutorial case that GetLoadout has.
    ChosenLoadout = FindOrAdd(type, 0);
    LoadoutSelected->Raise(*ChosenLoadout);
}

void Loadout::InvokeLoadoutSelected() { LoadoutSelected->Raise(GetLoadout(WeaponType::MachineGun)); }

void Loadout::InvokeLoadoutSettingsChanged(const std::shared_ptr<Loadout>& loadout) {
    LoadoutSettingsChanged->Raise(loadout);
}

bool Loadout::CheckTutorialScene() { return Scenes::ActiveName() == _tutorialSceneName; }

std::vector<Game::Inventory::InventoryTuple> Loadout::GetPowerupsForWeaponType(WeaponType type) {
    const auto suited = KitOf(type).powerUps;
    auto powerUps = UIDataMediator::Instance()->GetPowerupData();
    std::erase_if(powerUps, [&](const auto& entry) {
        return std::find(suited.begin(), suited.end(), entry.InventoryItem->itemName) == suited.end();
    });
    return powerUps;
}

int32_t Loadout::ChosenSecondaryWeaponID() {
    const int32_t stored = SavedGame().chosenSecondaryWeapon;
    // A stored 0 means that nothing was chosen, so it reads as 17.
    return stored == 0 ? DefaultSecondaryWeaponID : stored;
}

void Loadout::SetChosenSecondaryWeaponID(int32_t id) { SavedGame().chosenSecondaryWeapon = id; }

void Loadout::LoadLoadout() {
    // With a test player in the scene, nothing is equipped and a lent weapon stays lent.
    if (Player::TestPlayerController::Instance()) return;
    // A scene opened without a chosen level, as the bench does, still gets a gun.
    const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
    Equip(level ? WeaponTypeOf(*level) : WeaponType::MachineGun);
}

void Loadout::LoadEventLoadout() { Equip(WeaponType::MachineGun); }

}  // namespace UI::MainScreen::Armory
