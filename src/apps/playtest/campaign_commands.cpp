/*
 * Commands that take a playtest to a chosen point of the campaign by driving the game's own
 * managers. `veteran` waits for the save and the menu, then clears away the tutorials, the starter
 * gun's choice and popups. `level` opens the road to a level, equips the guns due by then and
 * loads its battle from the menu, while `gun` changes the weapon inside a battle. What they set
 * off takes effect over later frames, so they wait for a condition, with a limit, before they go
 * on.
 */
#include "apps/playtest/playtest.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/loadout/starter_weapon_box.h"
#include "game/ui/map/battle_button.h"
#include "game/ui/map/mission_selector.h"
#include "platform/storage/preferences.h"

namespace {

using Game::Cards::UnlockManager;
using Game::Cards::UpgradeLevel;
using Game::Levels::LevelProgressManager;
using Game::Levels::LevelSaveData;
using Managers::GameManager;
using UI::MainScreen::Popups::PopupManager;

/// A gun that a steady player has from some level on, as the whole campaign's play buys them; a later row replaces an
/// earlier gun of its type.
struct Purchase {
    int32_t fromLevel;
    int32_t weaponId;
    UpgradeLevel upgrade;
};

constexpr int32_t M2Browning = 0, Kar98k = 2, Bofors = 3, MG42 = 7;
// `level` applies the rows from top to bottom, so an upgrade must stand below the gun's first row.
// At level 9 the first four apply: M2Browning ends at Level2, Kar98k and Bofors at Level1. From 16
// on all seven apply.
constexpr Purchase Purchases[] = {
    {0, M2Browning, UpgradeLevel::Level1}, {0, Kar98k, UpgradeLevel::Level1}, {0, Bofors, UpgradeLevel::Level1},
    {9, M2Browning, UpgradeLevel::Level2}, {16, MG42, UpgradeLevel::Level1},  {16, Kar98k, UpgradeLevel::Level2},
    {16, Bofors, UpgradeLevel::Level2},
};

void Equip(const Purchase& purchase) {
    const auto weapon = Player::WeaponSystem::WeaponManager::GetWeaponByID(purchase.weaponId);
    const auto state = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon);
    // Skipped for a gun that is already bought, so a second `level` in the same play does not buy
    // it again.
    if (!state->IsBought()) UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
    // The higher upgrade wins: a gun that the save has at Level2 keeps it when a Level1 row is
    // applied.
    state->UpgradeLevel = std::max(state->UpgradeLevel, purchase.upgrade);
    // The loadout is looked up by weapon type and holds one chosen gun, so the last row of a type
    // decides.
    UI::MainScreen::Armory::Loadout::GetLoadout(weapon->type)->ChosenWeaponID = weapon->id;
}

/// The bosses on the way count as beaten, or the next launch would lock the level again.
void OpenRoadTo(int32_t index) {
    LevelProgressManager& progress = *LevelProgressManager::Instance();
    // For index 3 this handles levels 0 to 2; index 0 skips the loop and leaves only the unlocking
    // below.
    for (int32_t earlier = 0; earlier < index; ++earlier) {
        const auto level = progress.GetLevelByIndex(earlier);
        if (!level->IsBossLevel) progress.UnlockLevelByIndex(earlier);
        // A boss that is already beaten keeps its status, so a better result is not lowered to
        // OneStar.
        if (level->IsBossLevel && !level->IsLevelBeaten())
            level->SavedData->Status = LevelSaveData::LevelStatus::OneStar;
    }
    // The target is only unlocked, even if it is a boss level: it is not marked as beaten.
    progress.UnlockLevelByIndex(index);
}

void FinishTutorials(LevelProgressManager& progress) {
    progress.beachTutorialCompleted = progress.bridgeTutorialCompleted = true;
    progress.tutorialPart1Completed = progress.tutorialPart2Completed = 1;
    // Must follow the assignments above, or the save would be written without them.
    progress.SaveLevelState();
    platform::Preferences::SetString("SEENSENSITIVITYPOPUP", "yes");
}

void TakeFirstStarterGun() {
    const auto picker = Scenes::Find<UI::MainScreen::Popups::StarterWeaponSelector>(Inactive::Include);
    if (!picker->WeaponBoxes.empty()) picker->WeaponBoxes.front()->OnPickWeaponClick();
}

template <class State>
void WaitForState(Playtest& play, std::string_view what) {
    // The manager may not exist yet while the game starts, so the instance is tested before its
    // state.
    play.WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsInState<State>(); },
                   Playtest::DefaultLimit, what);
}

}  // namespace

PLAY_COMMAND("veteran") {
    // Long enough for the wallet's count-up, the popups that wait for the backend and the map's pause after each.
    constexpr double SettlingSeconds = 2.5;

    // The tutorial flags are set only once the save is loaded, since loading it later could
    // overwrite them.
    play.WaitUntil([] { return LevelProgressManager::Instance()->IsLodaded(); }, Playtest::DefaultLimit, "the save");
    FinishTutorials(*LevelProgressManager::Instance());
    WaitForState<States::MenuState>(play, "the menu");
    play.Step();
    TakeFirstStarterGun();
    // Measured in the play's own frame time: at half a second a frame, the loop makes 5 steps.
    for (double waited = 0; waited < SettlingSeconds; waited += play.FrameSeconds()) {
        // Closes at most one popup a frame, so one that opens after another is caught on a later
        // pass.
        if (PopupManager::Instance()->ActivePopup()) PopupManager::Instance()->ClosePopup();
        play.Step();
    }
    // Or today's login reward would be offered at every return to the menu.
    Managers::StatisticsManager::Instance()->SetInteger("DailyRewardCollections", 1);
}

PLAY_COMMAND("level") {
    const int32_t index = ToInt(words.Number(0));
    WaitForState<States::MenuState>(play, "the menu");
    LevelProgressManager& progress = *LevelProgressManager::Instance();
    // The last index is itself allowed. The test stands before the first change, so a wrong number
    // unlocks and buys nothing.
    if (index < 0 || index > progress.LastLevelIndex()) Playtest::Fail("the campaign has no such level");

    OpenRoadTo(index);
    for (const Purchase& purchase : Purchases) {
        if (purchase.fromLevel <= index) Equip(purchase);
    }
    UI::MainScreen::MainUI::MissionSelector::Instance()->PanCameraToZone(index);
    // LoadBattle is given no level, so the selector has to be moved to the zone first.
    UI::MainScreen::MainUI::BattleButton::Instance()->LoadBattle();
    const std::string scene = progress.GetLevelByIndex(index)->SceneName;
    play.WaitUntil([&] { return Scenes::ActiveName() == scene; }, Playtest::DefaultLimit, "the scene " + scene);
    play.Step();
}

PLAY_COMMAND("gun") {
    const int32_t id = ToInt(words.Number(0));
    const auto weapons = Player::WeaponSystem::WeaponManager::Instance();
    if (!weapons) Playtest::Fail("no battle is under way");
    // An unknown id fails here at once instead of running into the time limit below.
    if (!Player::WeaponSystem::WeaponManager::GetWeaponByID(id)) Playtest::Fail("no gun has that id");
    weapons->ChangeWeapon(id);
    play.WaitUntil(
        [&] {
            const auto weapon = weapons->ActiveWeaponInstance();
            const auto gun = weapon ? weapon->Get<Player::WeaponSystem::Weapon>() : nullptr;
            // During the change there may be no active weapon, or one without its item yet, so
            // each link is tested before the id is compared.
            return gun && gun->weaponItem && gun->weaponItem->id == id;
        },
        Playtest::DefaultLimit, "the gun in hand");
}
