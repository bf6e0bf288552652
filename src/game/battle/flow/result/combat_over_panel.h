#pragma once

#include "engine/data/curve.h"
#include "game/battle/flow/result/combat_over_state.h"
#include "game/economy/items/item.h"
#include "game/progression/levels/level.h"

class Button;
class EventSettings;
class Graphic;
class LevelUpUI;
class SoundClip;
class Text;

namespace UI {
namespace InGame {
class StageClearUI;
}
namespace Loot {
class LootboxController;
}

/// The result screen: it books a battle's outcome, shows the view for it, grants the loot and leads on.
class CombatOverPanel : public ModalPanel, public HasInstance<CombatOverPanel> {
    DECLARE_TYPE(CombatOverPanel, ModalPanel);

public:
    /// Throws for a battle that is unfinished or was left.
    void SetCombatOverView(CombatOverState::Status status);

    void NextButton();
    void GoMainMenu();
    void GoToEventPage();
    void ControlEnergyToRematch();
    void WatchAd2X();
    void WatchAdLoot();
    void OpenInfoPanel();
    void StopCombatOverPanelAudio();
    void OnConnection() { ShowConnection(true); }
    void OnNoConnection() { ShowConnection(false); }
    void CheckEnergy();
    /// Tells the backend which reward an ad offered here; `type` is "2xCoin", "PowerUp", "Energy" or "null".
    void SendInGameAdRewardData(const std::string& type);

private:
    using LevelStatus = Game::Levels::LevelSaveData::LevelStatus;

    void OnCreate() override;
    void OnEnable() override;
    void CloseAllPanel();
    void ShowConnection(bool connected);

    // Endings
    void StageClear();
    void EventStageClear();
    void YouDied();
    void EnemyInvaded();
    void AmmoFinished();
    void MissionFailed(Ref<SceneNode> panel);
    void OpenVictory(Ref<InGame::StageClearUI> chosen);
    void ListXp();
    void ShowRank();
    void GradeBattle();
    Routine CountAccuracyUp(float accuracy);
    Routine FillXpBar(float current, float max);
    Routine Promote();

    // Loot, and the ways on
    void GrantLoot();
    void OpenLootbox();
    void ShowLootboxPanel();
    void StartNextBattle();
    void LoadMainScene();
    void Rematch();
    void EndCooldown() { _isOnCoolDown = false; }

    Ref<Button> WatchAd2XButton, WatchAdLootButton, RestartYouDied, WatchAdPowerup;
    Ref<SceneNode> WatchAdEnergy, AmmoFinishedPanel, YouDiedPanel, MissionsInfoPanel, EventInfoPanel, BottomBar;
    Ref<SceneNode> StageListLeft, StageListRight, MissionInfoList;
    Template XpItemUILeft, XpItemUIRight, MissionsInfoUI;
    Ref<SceneNode> doubleCoinNoConnection, powerUpNoConnection, loadingCircleAnim;
    Ref<Text> youDiedDeathReasonText;
    Ref<InGame::StageClearUI> StageClearPanel, EventStageClearPanel;
    Ref<LevelUpUI> levelUpUI;
    Ref<Loot::LootboxController> LootboxUI;
    std::shared_ptr<SoundClip> winMusic, loseMusic;
    Ref<Graphic> bgImage;
    std::shared_ptr<EventSettings> eventSettings;
    Curve accuracyMeterAnimCurve;
    float accuracyMeterAnimationDuration = 3;

    /// Whichever of the two views of a won battle is open.
    Ref<InGame::StageClearUI> victory;
    LevelStatus _starStatus = LevelStatus::Locked;
    LevelStatus _oldLevelStatus = LevelStatus::Locked;
    int32_t _rewardMultiplier = 1;
    /// The battle's loot, rolled and granted once.
    std::vector<Game::Inventory::InventoryTuple> _droppedItems;
    int32_t _droppedCoins = 0, _droppedLives = 0;
    bool _isOnLootboxPage = false;
    bool _isLootGranted = false;
    bool _isOnCoolDown = false;
    bool _isLoading = false;
    bool _goMainMenuIsInProcess = false;
};

}  // namespace UI
