/*
 * Runs a battle's frame-by-frame work while it is the current gameplay state. Activate opens the
 * session and resets the clock; UpdateState then drives the waves, the statistics, the kill
 * snapshots and the enemy counter; Deactivate records how long it lasted. The snapshots pile up
 * during the fight and go out only when SendEventData is called with the result. The enemy numbers
 * come from the goals, not from counting units.
 */
#include "game/battle/flow/combat_state.h"

#include "engine/base/random.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/goals/goal_display.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/heroes/hero_manager.h"
#include "game/battle/units/difficulty/graph_chooser.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace States {
namespace {

using GameEvents::EventModels::EnemyKillEventModel;
using GoalSystem::GoalManager;
using Managers::EventManager;
using Managers::StatisticsManager;

// Whole seconds of battle at which the kills are recorded.
constexpr std::array SnapshotSeconds{15, 30, 45};
constexpr float EnemiesLeftAtWarning = 20;
constexpr float WarningSeconds = 1.5f;

// Adds up the values of the three kill goals; the time and truck goals are no count of enemies and
// stay out.
int32_t EnemiesLeft() {
    using enum GoalSystem::GoalNames;
    int32_t sum = 0;
    for (const auto goal : {SoldierKilled, TankKilled, PlaneKilled})
        sum += ToInt(GoalManager::Instance()->GetGoalValue(goal));
    return sum;
}

// The kind becomes part of the statistic's key: "Tank" reads "CurrentPlayerKillsTankCount". The
// names passed in must match the keys under which the kills are counted.
int32_t KillsOf(std::string_view kind) {
    return StatisticsManager::Instance()->GetInteger(fmt::format("CurrentPlayerKills{}Count", kind));
}

}  // namespace

DEFINE_TYPE(CombatState) {
    FIELD(isCombatActive).RunTime();
    FIELD(EnemyKillEventModels).RunTime();
    FIELD(_totalEnemyCount).RunTime();
    OPERATION(StopShine);
    OPERATION(FinishedCombat);
}

bool CombatState::IsCurrent() {
    const auto manager = Managers::GameManager::Instance();
    // Without a game manager the answer is simply no.
    return manager && manager->IsInState<CombatState>();
}

// Remembers the starting count, so that ShowEnemiesLeft writes to the display only once the number
// changes.
void CombatState::OnStart() { _totalEnemyCount = EnemiesLeft(); }

void CombatState::Activate() {
    Log::Info("<color=green>Combat State</color> OnActive");
    const Ref<StatisticsManager> statistics = StatisticsManager::Instance();
    // Only campaign levels count as plays; fake and event levels are left out.
    if (!BattleScene::IsFakeLevel() && !BattleScene::IsEventLevel()) statistics->ChangeDeltaInteger("TotalPlays", 1);
    // The new session id is stored before the mission is announced, so that listeners to that
    // event can already read it.
    RunTimeDataManager::RTDInstance().currentCombatSessionGuid = Random::Guid();
    EventManager::Instance()->InvokeMissionEnter(Scenes::ActiveName());
    elapseTime = 0;
    isCombatActive = true;
    statistics->ResetLevelElapsedTime();
    statistics->SetString("CurrentDifficultyEnum", NameOf(GraphChooser::Instance()->currentGraph));
    UI::CombatOverState::Instance()->SetStatusUnCompleted();
    // Heroes are optional in a scene, unlike the managers used above.
    if (const auto heroes = Player::HeroSystem::HeroManager::Instance()) heroes->ApplyEffects();
}

void CombatState::Deactivate() {
    Log::Info("<color=red>Combat State</color> OnDeactive");
    // Kept outside this state, where it can still be read once the battle is over.
    RunTimeDataManager::RTDInstance().lastCombatStateDuration = ToInt(elapseTime);
    StatisticsManager::Instance()->LevelOverLog();
}

void CombatState::UpdateState() {
    ElapseTime();
    Managers::LevelManager::Instance()->ControlAssaultWave();
    StatisticsManager::Instance()->LevelElapsedTimer();
    TakeKillSnapshot();
    WarnOfEnemiesLeft();
    ShowEnemiesLeft();
}

void CombatState::TakeKillSnapshot() {
    // The whole second stays the same for many frames, so the second check looks for a snapshot
    // already taken at that time. At 15 seconds the first frame adds one and the rest of that
    // second adds none.
    if (std::ranges::count(SnapshotSeconds, elapseTimeInt) == 0) return;
    if (std::ranges::count(EnemyKillEventModels, elapseTimeInt, &EnemyKillEventModel::time) > 0) return;
    EnemyKillEventModels.push_back({.time = elapseTimeInt,
                                    .rifleman = KillsOf("Rifleman"),
                                    .sniper = KillsOf("Sniper"),
                                    .grenadier = KillsOf("Grenadier"),
                                    .rocketeer = KillsOf("Rocketeer"),
                                    .flamethrower = KillsOf("Flamethrower"),
                                    .tank = KillsOf("Tank"),
                                    .truck = KillsOf("Truck"),
                                    .watercarrier = KillsOf("WaterCarrier")});
}

void CombatState::WarnOfEnemiesLeft() {
    // The flag keeps the message to one showing, although the total may stay at 20 for many
    // frames.
    if (EnemiesonthemapNofication || GoalManager::Instance()->GetTotalGoalValue() != EnemiesLeftAtWarning) return;
    EnemiesonthemapNofication = true;
    InfoBoxInGame::Instance()->CreateInfoBox("GET HELP OR WE MIGHT LOSE", InfoBoxItem::MessageType::Enemies20onthemap,
                                             Color::White, InfoBoxInGame::InfoBoxPosition::Middle, WarningSeconds);
}

void CombatState::ShowEnemiesLeft() {
    const int32_t left = EnemiesLeft();
    // Stores the new count and compares the old one in a single step. Going from 12 to 11 writes
    // "11" once; unchanged frames do not restart the label's flash.
    if (left != std::exchange(_totalEnemyCount, left))
        UI::GoalDisplay::Instance()->SetKillCountText(std::to_string(left));
}

void CombatState::SendEventData(int32_t success) {
    // The result is unknown when a snapshot is taken, so it is filled in here, just before
    // sending.
    for (EnemyKillEventModel& snapshot : EnemyKillEventModels) {
        snapshot.success = success;
        EventManager::Instance()->InvokeEnemyKillEvent(snapshot);
    }
}

void CombatState::UpdateShieldSlider(float barValue, float maxValue, bool isPlayer) {
    // The cast yields nothing when another kind of panel is open, and the update is then dropped.
    if (const auto panel = modalPanel.As<UI::CombatPanel>()) panel->UpdateShieldSlider(barValue, maxValue, isPlayer);
}

void CombatState::StopShine() {
    PowerUpButtonManager::Instance()->StopShineButtons(PowerUpButtonManager::ShineSource::Default);
}

}  // namespace States
