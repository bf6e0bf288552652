/*
 * Prepares the result screen, picks the view for a battle's ending and keeps the ad offers in step
 * with lives and connection. OnCreate clears the loading flag that the exits test;
 * SetCombatOverView then closes the panels and runs one ending method, which opens its own. The
 * victory reference is set by the won endings alone, so code that uses it depends on which ending
 * ran.
 */
#include "game/battle/flow/result/combat_over_panel.h"

#include "engine/audio/sound_clip.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/result/battle_records.h"
#include "game/battle/flow/result/views/backdrop.h"
#include "game/battle/flow/result/views/level_up_ui.h"
#include "game/battle/flow/result/views/stage_clear_ui.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/lives/lives_manager.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/progression/timed_events/event_settings.h"
#include "game/ui/loot/lootbox_controller.h"

namespace UI {
namespace {

using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

constexpr float FirstSoundFadeSeconds = 2, ViewSoundFadeSeconds = 4;

}  // namespace

// WatchAdLootButton and eventSettings are not marked Required, and the code that uses them tests
// for null first.
DEFINE_TYPE(CombatOverPanel) {
    FIELD(WatchAd2XButton).Required();
    FIELD(WatchAdLootButton);
    FIELD(RestartYouDied).Required();
    FIELD(WatchAdPowerup).Required();
    FIELD(WatchAdEnergy).Required();
    FIELD(StageClearPanel).Required();
    FIELD(EventStageClearPanel).Required();
    FIELD(AmmoFinishedPanel).Required();
    FIELD(YouDiedPanel).Required();
    FIELD(MissionsInfoPanel).Required();
    FIELD(EventInfoPanel).Required();
    FIELD(StageListLeft).Required();
    FIELD(StageListRight).Required();
    FIELD(MissionInfoList).Required();
    FIELD(XpItemUILeft).Required();
    FIELD(XpItemUIRight).Required();
    FIELD(MissionsInfoUI).Required();
    FIELD(LootboxUI).Required();
    FIELD(BottomBar).Required();
    FIELD(doubleCoinNoConnection).Required();
    FIELD(powerUpNoConnection).Required();
    FIELD(loadingCircleAnim).Required();
    FIELD(youDiedDeathReasonText).Required();
    FIELD(levelUpUI).Required();
    FIELD(winMusic);
    FIELD(loseMusic);
    FIELD(bgImage).Required();
    FIELD(eventSettings);
    FIELD(accuracyMeterAnimCurve);
    FIELD(accuracyMeterAnimationDuration);
    FIELD(_starStatus).RunTime();
    OPERATION(NextButton);
    OPERATION(GoMainMenu);
    OPERATION(GoToEventPage);
    OPERATION(ControlEnergyToRematch);
    OPERATION(WatchAd2X);
    OPERATION(WatchAdLoot);
    OPERATION(OpenInfoPanel);
    OPERATION(StopCombatOverPanelAudio);
    OPERATION(OnConnection);
    OPERATION(CheckEnergy);
    OPERATION(SendInGameAdRewardData);
}

void CombatOverPanel::OnCreate() {
    BecomeInstance();
    DimBackdrop(bgImage);
    // StartNextBattle and GoMainMenu refuse to act while this shared flag is set, so one left over
    // from loading the battle would block the way out.
    RunTimeDataManager::RTDInstance().IsLoading = false;
    // Just the failure handler is passed, so a successful check changes no button here.
    ServerConnectionManager::CheckServerConnection(this, nullptr, [this] { OnNoConnection(); });
    BattleScene::FadeOutSounds(FirstSoundFadeSeconds);
    CheckEnergy();
}

void CombatOverPanel::OnEnable() { LivesManager::Instance()->notifyAll(); }

// Exactly one of the two offers is active: the power-up ad with a life in hand, the energy ad
// without.
void CombatOverPanel::CheckEnergy() {
    const bool hasLife = LivesManager::Instance()->CanPlay();
    WatchAdPowerup->Node()->SetActive(hasLife);
    WatchAdEnergy->SetActive(!hasLife);
}

void CombatOverPanel::ShowConnection(bool connected) {
    powerUpNoConnection->SetActive(!connected);
    doubleCoinNoConnection->SetActive(!connected);
    WatchAd2XButton->SetInteractable(connected);
    WatchAdPowerup->SetInteractable(connected);
}

// Surrender and UnCompleted reach the default case, and the throw then leaves the panels closed
// and skips ReturnAdPowerup.
void CombatOverPanel::SetCombatOverView(CombatOverState::Status status) {
    CloseAllPanel();
    BattleScene::FadeOutSounds(ViewSoundFadeSeconds);
    const bool isEvent = BattleScene::IsEventLevel();
    switch (status) {
        using enum CombatOverState::Status;
        case AllEnemyDied:
        case StateClear: isEvent ? EventStageClear() : StageClear(); break;
        // Dying in an event level still opens the event's victory view and counts as a win,
        // because EventStageClear calls CountWin.
        case PlayerDied: isEvent ? EventStageClear() : YouDied(); break;
        // Inside the switch, using enum makes AmmoFinished name the status, so this-> is needed to
        // reach the method; the next case is the same.
        case AmmoFinished: this->AmmoFinished(); break;
        case EnemyInvaded: this->EnemyInvaded(); break;
        default: throw std::out_of_range("The result screen has no view for " + NameOf(status));
    }
    BattleScene::ReturnAdPowerup();
}

void CombatOverPanel::CloseAllPanel() {
    for (const Ref<SceneNode> panel : {LootboxUI->Node(), YouDiedPanel, StageClearPanel->Node(), AmmoFinishedPanel,
                                       MissionsInfoPanel, EventInfoPanel}) {
        panel->SetActive(false);
    }
}

// Needs a won battle: victory is null until OpenVictory has run.
void CombatOverPanel::OpenInfoPanel() {
    victory->ShowSummary(false);
    MissionsInfoPanel->SetActive(true);
    EventInfoPanel->SetActive(true);
}

void CombatOverPanel::StopCombatOverPanelAudio() { AudioManager::Instance()->StopAllActiveSounds(); }

void CombatOverPanel::SendInGameAdRewardData(const std::string& type) { BattleRecords::SendAd(type); }

}  // namespace UI
