/*
 * Runs a fixed number of battles in a row from a single routine that survives scene changes. The
 * routine waits for the menu, loads a battle, sets up the aim, waits for the end of combat and
 * goes back to the menu. Meanwhile the frame callback aims, fires and gathers the flags that
 * decide the win. _pc links the two: it is set only while a battle is being played, and frames do
 * nothing without it.
 */
#include "game/devtools/test/auto_player_all_game.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/devtools/test/auto_player_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/map/battle_button.h"

namespace Player {

namespace {

using Game::Levels::Level;
using Managers::LevelManager;
using UI::MainScreen::MainUI::BattleButton;

constexpr int32_t Battles = 10;
constexpr float SecondsToSettle = 3;
constexpr const char* TemplatePath = "devtools/AutoPlay";

/// Where the aim goes above an enemy's feet, by the kind of level; other kinds keep the last.
std::optional<Vec3> AimOffsetFor(Level::LevelType type) {
    switch (type) {
        case Level::LevelType::MachineGun: return Vec3{0, 2, 0};
        case Level::LevelType::Sniper: return Vec3{3.8f, 2.7f, 0};
        case Level::LevelType::Antiair: return Vec3{0, 1, 0};
    }
    return std::nullopt;
}

/// Found, never made: the singletons would make one.
bool InMenu() { return static_cast<bool>(Scenes::Find<BattleButton>()); }
Ref<LevelManager> Battle() { return Scenes::Find<LevelManager>(); }

}  // namespace

DEFINE_TYPE(AutoPlayerAllGame) {
    FIELD(helpVector).RunTime();
    FIELD(pass).RunTime();
    OPERATION(PlayTheCampaign);
}

void AutoPlayerAllGame::PlayTheCampaign() {
    if (Scenes::Find<AutoPlayerAllGame>()) return;
    Instantiate(Template::Find(TemplatePath));
}

void AutoPlayerAllGame::OnStart() {
    // The routine started below loads other scenes, so its node has to outlive them.
    Node()->KeepAcrossScenes();
    AutoPlayerManager::Instance()->isAutoPlayer = true;
    StartRoutine(GameLoop());
}

Routine AutoPlayerAllGame::GameLoop() {
    for (pass = 0; pass < Battles; ++pass) {
        co_await Until(InMenu);
        co_await Seconds(SecondsToSettle);
        StartBattle();
        co_await Until([] { return static_cast<bool>(Battle()); });
        co_await Seconds(SecondsToSettle);
        SetupBattle();
        // A battle whose scene has gone also ends the wait, and testing for that first keeps the
        // second test from using a null manager.
        co_await Until([] { return !Battle() || Battle()->IsCombatEnded(); });
        GoToMainMenu();
    }
}

void AutoPlayerAllGame::StartBattle() { BattleButton::Instance()->LoadBattle(); }

void AutoPlayerAllGame::SetupBattle() {
    _pc = PlayerController::Instance();
    // Without a player controller this battle is not played, and the loop goes on waiting for its
    // end.
    if (!_pc) return;
    _curWeapon = _pc->ActiveWeaponTransform();
    const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
    // A level of another kind, or no level at all, leaves helpVector as the battle before set it.
    if (const auto offset = level ? AimOffsetFor(level->type) : std::nullopt) helpVector = *offset;
    if (_curWeapon) StartObservingClosestEnemy(_curWeapon->Position());
}

void AutoPlayerAllGame::GoToMainMenu() {
    // Pending target changes belong to the battle being left and must not run in the menu.
    CancelAllCalls();
    RunTimeDataManager::RTDInstance().moveMethod = AutoMoveMethod::NextUncompleted;
    ResetInGameValues();
    _pc = nullptr;
    Managers::GameManager::Instance()->SetScene(Managers::GameManager::MainSceneName(), false);
}

void AutoPlayerAllGame::ResetInGameValues() {
    const auto flags = AutoPlayerManager::Instance();
    // The flags live in a shared object, so without this the next battle would begin with the last
    // one's shot, empty magazine and kill.
    flags->isReloading = flags->isShooting = flags->isEnemyDead = false;
    DropEnemy();
}

void AutoPlayerAllGame::ObservedEnemyDied() {
    // A kill reported after the win, when _pc is already null, starts no new search. ChangeTarget
    // also passes through here, so the line below is logged for a change of target too.
    if (!_pc) return;
    Log::Info("Auto Player: <color=Green>Enemy Dead: </color>");
    AutoPlayerEngagement::ObservedEnemyDied();
}

void AutoPlayerAllGame::OnFrame() {
    if (!_pc) return;
    Engage();
    Observe();
}

void AutoPlayerAllGame::Observe() {
    const auto flags = AutoPlayerManager::Instance();
    if (_pc->IsTriggerBeingPulled) flags->isShooting = true;
    if (!flags->isReloading && Valdrake::Game::Inventory::Instance()->primaryAmmoInMagazine <= 0) {
        flags->isReloading = true;
    }
    // The flags stay up once raised, so the shot, the empty magazine and the kill may come in
    // different frames and in whatever order. Clearing _pc after the win keeps the next frame from
    // reporting it again.
    if (!flags->isReloading || !flags->isEnemyDead || !flags->isShooting) return;
    LevelManager::Instance()->OnAllGoalsCompleted();
    // The battle is won: nothing more to do in it.
    _pc = nullptr;
}

// From the gun rather than the firing position's node, which lies at the floor of the nest, well below the barrel.
Vec3 AutoPlayerAllGame::Origin() const { return _curWeapon ? _curWeapon->Position() : Node()->Position(); }

}  // namespace Player
