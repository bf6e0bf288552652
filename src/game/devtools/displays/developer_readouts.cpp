/*
 * Writes the frame rate and the battle's counters into text labels. FPSDisplayer and ShotDisplay
 * each refresh one label every frame. DebugReadoutController fills a list of labels, but only
 * after a start delay and while combat is on, and it shows or hides its child nodes when the scene
 * settings change. Both damage readouts divide the running totals of ShootingTrackerSingleton by a
 * clock of their own, through DamageRate.
 */
#include "game/devtools/displays/developer_readouts.h"

#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/area_spawner.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/devtools/graphs/battle_counts.h"

namespace {

constexpr float Smoothing = 0.1f;
constexpr float ReadingDelay = 1;

ShootingTrackerSingleton& Tracker() { return *ShootingTrackerSingleton::Instance(); }

}  // namespace

// An average over the whole time and not a current rate: 600 damage in 30 seconds is 20, and sinks
// to 10 by 60 seconds if no more is dealt.
std::string DamageRate(float damage, float seconds) { return seconds > 0 ? FormatNumber(damage / seconds) : "0"; }

DEFINE_TYPE(FPSDisplayer) { FIELD(deltaTime).RunTime(); }

void FPSDisplayer::OnCreate() { label = Get<Text>(); }

void FPSDisplayer::OnFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shakes the
    // reading. From 0.020, a frame of 0.070 seconds gives 0.025, which reads as 40 fps (25.0 ms).
    deltaTime += (Time::UnscaledDelta() - deltaTime) * Smoothing;
    // Until some time has been measured there is nothing to divide by, and the label keeps its
    // text.
    if (deltaTime > 0) label->SetText(fmt::format("{:.0f} fps ({:.1f} ms)", 1 / deltaTime, deltaTime * 1000));
}

DEFINE_TYPE(ShotDisplay) { FIELD(timePassed).RunTime(); }

void ShotDisplay::OnCreate() { label = Get<Text>(); }

void ShotDisplay::OnFrame() {
    // Counts from this component's first frame without asking whether a battle is on, unlike the
    // clock of DebugReadoutController.
    timePassed += Time::Delta();
    label->SetText(fmt::format("Enemy Dps: {} Ally Dps: {}", DamageRate(Tracker().EnemyDamageDone, timePassed),
                               DamageRate(Tracker().AllyDamageDone, timePassed)));
}

DEFINE_TYPE(DebugReadoutController) {
    FIELD(labels).Required();
    FIELD(testActivate);
    FIELD(_timePassed).RunTime();
    FIELD(systemReadyForReading).RunTime();
    OPERATION(CheckVisiblity);
    OPERATION(StartReadingValues);
}

void DebugReadoutController::OnStart() {
    for (const Ref<SceneNode>& child : Node()->Children()) child->SetActive(false);
    SceneSettings::DataChanged->Subscribe(this, &DebugReadoutController::CheckVisiblity);
    CallAfter(ReadingDelay, &DebugReadoutController::StartReadingValues);
    CheckVisiblity();
}

void DebugReadoutController::OnDestroy() { SceneSettings::DataChanged->Unsubscribe(this); }

void DebugReadoutController::CheckVisiblity() {
    const bool shown = CommonSettingsManager::CommonSettingsInstance().showDifficultyGraphs || testActivate;
    // Only the children are switched. This node stays as it is, so OnFrame keeps its clock running
    // while the lines are hidden.
    for (const Ref<SceneNode>& child : Node()->Children()) child->SetActive(shown);
}

void DebugReadoutController::OnFrame() {
    if (!systemReadyForReading || !Managers::LevelManager::InstanceExists()) return;
    const Ref<Managers::LevelManager> battle = Managers::LevelManager::Instance();
    // Once combat has ended, the clock and the labels stop together, so the final figures stay
    // readable and the rates do not sink.
    if (battle->IsCombatEnded()) return;
    _timePassed += Time::Delta();

    const ShootingTrackerSingleton& tracker = Tracker();
    const int32_t enemiesLeft = BattleCounts::GoalValue(GoalSystem::GoalNames::SoldierKilled);
    // Can be null, in which case the last line shows 0 for the player's health.
    const auto player = Player::PlayerManagerSingleton::Instance();
    const std::array lines = {
        fmt::format("Player Kills: {} ", tracker.EnemiesKilledByPlayer),
        fmt::format("EnemyKills: {} \n AllyKills: {}", tracker.AlliesKilledByEnemies, tracker.EnemiesKilledByAllies),
        fmt::format("TotalEnemyDmg: {} \n TotalAllyDmg: {}", FormatNumber(tracker.EnemyDamageDone),
                    FormatNumber(tracker.AllyDamageDone)),
        fmt::format("Enemy Dps: {} Ally Dps: {}", DamageRate(tracker.EnemyDamageDone, _timePassed),
                    DamageRate(tracker.AllyDamageDone, _timePassed)),
        fmt::format("EnemyRemaining: {} \n AllyRemaining: {}", enemiesLeft, battle->AllyCountLive()),
        fmt::format("Enemies Left {}, Time {}, MortarKills {}, Ally Hp% {}, Player Hp {}", enemiesLeft,
                    FormatNumber(_timePassed), *AreaSpawner::MortarKillCount,
                    FormatNumber(tracker.AllyHpPercentage() * 100), player ? player->PlayerCurHp : 0),
    };
    // Stops at the shorter of the two lists: with four labels the last two lines are left out, and
    // surplus labels keep their text.
    for (size_t line = 0; line < lines.size() && line < labels.size(); ++line) labels[line]->SetText(lines.at(line));
}
