/*
 * Plays out each battle ending: it updates the managers, sets the music where an ending has some,
 * and fills the view. The two won endings share one path, in which CountWin books the win,
 * OpenVictory chooses the view, the XP is worked out, and ShowRank and GradeBattle then read
 * XpManager. The lost endings meet in MissionFailed and do not set victory. Timed routines animate
 * the accuracy, the XP bar and a promotion, and they all write to victory, so OpenVictory has to
 * come first.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/result/combat_over_panel.h"
#include "game/battle/flow/result/views/level_up_ui.h"
#include "game/battle/flow/result/views/result_rows.h"
#include "game/battle/flow/result/views/stage_clear_ui.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/difficulty/progress_difficulty_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/timed_events/event_settings.h"
#include "game/progression/timed_events/event_stats_manager.h"
#include "game/progression/tutorials/tutorial_controller.h"

namespace UI {
namespace {

using Game::Levels::LevelProgressManager;
using Managers::EventManager;
using Managers::GameManager;
using Managers::RankedManager;
using Managers::StatisticsManager;
using Managers::XpManager;
using Player::WeaponSystem::WeaponManager;

// With the default 3-second accuracy meter, the count runs from about 1 to 4 seconds, the XP bar
// is filled at 2, and a promotion takes over at 4, when the meter is about done.
constexpr float AccuracyDelay = 1, XpBarDelay = 2, PromotionDelay = 4;
constexpr int32_t NoLevel = -1;

int32_t BattleSeconds() { return States::CombatState::Instance()->elapseTimeInt; }

void CountWin() {
    VibrationManager::Instance()->HapticSuccess();
    Valdrake::Game::Inventory::Instance()->UpdateRemainderAmmo();
    EventManager::Instance()->InvokeMissionExitFinishedSucceeded(Scenes::ActiveName(), BattleSeconds());
    StatisticsManager::Instance()->ChangeDeltaInteger("TotalWins", 1);
    StatisticsManager::Instance()->ChangeDeltaInteger("DailyWinStreak", 1);
}

void PostScore(int32_t level) {
    EventManager::Instance()->InvokePostScore(XpManager::Instance()->TotalXp, level, GameManager::GetUserName());
}

}  // namespace

// CalculateXp must precede ListXp, PostScore and the grading, which read its results from
// XpManager.
void CombatOverPanel::StageClear() {
    const bool isFake = BattleScene::IsFakeLevel();
    CountWin();
    AudioManager::Instance()->PlayOverrideMusic(winMusic);
    if (Scenes::ActiveName() == "MBridge") {
        if (const auto tutorial = TutorialController::Instance()) {
            tutorial->SetMBridgeCompleted();
        } else {
            TutorialController::CompleteBridgeTutorial();
        }
    }
    WeaponManager::AddSecondaryWeaponEnergy();
    OpenVictory(StageClearPanel);
    Log::Info("Is level fake: {}", isFake);
    BattleScene::CalculateXp(true);
    ListXp();
    BattleScene::ReportAccuracy();
    PostScore(isFake ? NoLevel : Scenes::BuildIndex(Scenes::ActiveName()));
    if (!isFake) ProgressDifficultyManager::Instance()->RegisterWin();
    ShowRank();
    // Has to precede SetLevelData: it sets the star status passed there, and it takes the saved
    // status into _oldLevelStatus before the new result is handed over.
    GradeBattle();

    if (!isFake) GameManager::Instance()->SetLevelData(_starStatus, XpManager::Instance()->TotalXp);
    LevelProgressManager::Instance()->CheckForUnlocks();
    if (!isFake && BattleScene::CurrentLevel()->IsBossLevel) LevelProgressManager::Instance()->UnlockNextMissionGroup();
}

// Unlike StageClear, this lists no XP rows, passes on no level data and clears the secondary
// weapon's energy instead of adding to it.
void CombatOverPanel::EventStageClear() {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    CountWin();
    // Without settings or a track for this scene, no override is played.
    if (const auto music = eventSettings ? eventSettings->MusicOf(Scenes::ActiveName()) : nullptr) {
        AudioManager::Instance()->PlayOverrideMusic(music);
    }
    OpenVictory(EventStageClearPanel);
    XpManager::Instance()->XpCalculator(blackboard.lastCombatStateDuration);
    BattleScene::ReportAccuracy();
    WeaponManager::ClearSecondaryWeaponEnergy();
    victory->TotalKill->SetText(std::to_string(EventStatsManager::Instance()->EventStats.Kills));
    victory->TotalDuration->SetText(fmt::format("{} Secs", blackboard.lastCombatStateDuration));
    PostScore(NoLevel);
    ShowRank();
    GradeBattle();
    blackboard.moveMethod = AutoMoveMethod::FirstUncompleted;
}

void CombatOverPanel::OpenVictory(Ref<InGame::StageClearUI> chosen) {
    victory = chosen;
    victory->Node()->SetActive(true);
    victory->ShowSummary(true);
    BottomBar->SetActive(true);
    StartRoutine(CountAccuracyUp(StatisticsManager::CalculatePlayerAccuracy()));
}

void CombatOverPanel::ListXp() {
    const auto& entries = XpManager::Instance()->GetXpPairGroup();
    for (size_t index = 0; index < entries.size(); ++index) {
        // Integer division gives an odd extra row to the right: 6 entries split 3 and 3, 5 entries
        // split 2 and 3.
        const bool isLeft = index < entries.size() / 2;
        const auto row = isLeft ? Instantiate(XpItemUILeft, StageListLeft) : Instantiate(XpItemUIRight, StageListRight);
        row->Get<XpItemUI>()->Show(entries[index]);
        Instantiate(MissionsInfoUI, MissionInfoList)->Get<MissionStatisticsItemUI>()->Show(entries[index]);
    }
}

void CombatOverPanel::ShowRank() {
    const Ref<RankedManager> ranks = RankedManager::Instance();
    const Ranked rank = ranks->GetCurrentRanked();
    victory->ShowRank(rank, XpManager::Instance()->TotalXp);
    victory->RankImage->picture = ranks->CurrentRankedImage();
    StartRoutine(FillXpBar(static_cast<float>(rank._currentXp), static_cast<float>(rank._maxXp)));
    if (ranks->WasPromoted()) StartRoutine(Promote());
}

// The old status is kept beside the new one because GrantLoot passes both to the reward choice.
void CombatOverPanel::GradeBattle() {
    _starStatus = XpManager::Instance()->CalculateStar();
    _oldLevelStatus = BattleScene::CurrentLevel()->SavedData->Status;
    victory->UpdateStars(_starStatus);
}

Routine CombatOverPanel::CountAccuracyUp(float accuracy) {
    co_await Seconds(AccuracyDelay);
    for (float elapsed = 0; elapsed <= accuracyMeterAnimationDuration; co_await NextFrame()) {
        // Time is added before drawing, so the last pass lands on the curve's end. At a duration
        // of 3, an elapsed 2.99 passes the test, a 0.02 step makes it 3.01, and the clamp
        // evaluates the curve at 1.
        elapsed += Time::Delta();
        victory->ShowAccuracy(accuracy *
                              accuracyMeterAnimCurve.Evaluate(Clamp01(elapsed / accuracyMeterAnimationDuration)));
    }
}

Routine CombatOverPanel::FillXpBar(float current, float max) {
    co_await Seconds(XpBarDelay);
    victory->UpdateCurrentXp(current, max);
}

Routine CombatOverPanel::Promote() {
    // The bottom bar is hidden before the wait, so it is out of reach while the promotion is
    // pending.
    BottomBar->SetActive(false);
    Log::Info("Level Up");
    co_await Seconds(PromotionDelay);
    victory->ShowSummary(false);
    victory->OpenLevelUp();
    levelUpUI->Show();
    // Ends the accuracy and XP bar routines behind the level-up view. Keep it last, as it covers
    // this routine too.
    StopAllRoutines();
}

void CombatOverPanel::YouDied() {
    VibrationManager::Instance()->HapticFailure();
    AudioManager::Instance()->PlayOverrideMusic(loseMusic);
    WeaponManager::ClearSecondaryWeaponEnergy();
    ProgressDifficultyManager::Instance()->RegisterLose();
    MissionFailed(YouDiedPanel);
}

void CombatOverPanel::EnemyInvaded() {
    AudioManager::Instance()->PlayOverrideMusic(loseMusic);
    // This ending borrows the YouDied panel and so replaces its reason text.
    youDiedDeathReasonText->SetText("Enemy Invaded!");
    MissionFailed(YouDiedPanel);
}

void CombatOverPanel::AmmoFinished() { MissionFailed(AmmoFinishedPanel); }

// Leaves victory unset, and GoMainMenu takes that as the sign that there is no loot to grant.
void CombatOverPanel::MissionFailed(Ref<SceneNode> panel) {
    EventManager::Instance()->InvokeMissionExitFinishedFailedEvent(BattleScene::CurrentLevel()->SceneName,
                                                                   BattleSeconds());
    BattleScene::CountLoss();
    panel->SetActive(true);
    BattleScene::CalculateXp(false);
    BattleScene::ReportAccuracy();
}

}  // namespace UI
