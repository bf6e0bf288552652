/*
 * Grants the loot and leads the player to the next battle, the main menu, the event page or a
 * rematch. On a win, NextButton opens the loot page, later skips its animations and at last starts
 * the next battle, while GoMainMenu can grant the same loot without opening the page. One-way
 * flags hold this together: _isLootGranted keeps the loot to one roll, and _isLoading, with the
 * shared IsLoading, keeps a second exit from starting. Drops, coins and lives are cached for the
 * page to show.
 */
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/result/battle_records.h"
#include "game/battle/flow/result/combat_over_panel.h"
#include "game/battle/flow/result/views/level_up_ui.h"
#include "game/battle/flow/result/views/stage_clear_ui.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/chest.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loot/lootbox_controller.h"

namespace UI {
namespace {

using Game::Levels::LevelProgressManager;
using MainScreen::Popups::PopupManager;
using Managers::AdManager;
using Managers::GameManager;

constexpr float NextButtonRestSeconds = 0.5f, RematchDelay = 0.1f;
constexpr int32_t CoinFactor = 2;

bool HasLife() { return Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->CanPlay(); }

bool IsTutorial() { return GameManager::IsTutorialLevel(Scenes::ActiveName()); }

// A refusal sends StartNextBattle to the main scene. An unlocked next level alone is not enough:
// tutorial levels, event levels and an empty life count refuse too.
bool CanStartNextLevel() {
    if (IsTutorial() || BattleScene::IsEventLevel() || !HasLife()) return false;
    const auto next = LevelProgressManager::Instance()->GetLevelByID(LevelProgressManager::Instance()->NextLevelID);
    return next && next->SavedData->Status != Game::Levels::LevelSaveData::LevelStatus::Locked;
}

// Groups by item name and keeps first-seen order: A, B, A becomes A with a count of 2, then B with
// 1.
Loot::LootboxController::Drops MergeDuplicates(const Game::Inventory::ItemList& items) {
    Loot::LootboxController::Drops drops;
    for (const auto& item : items) {
        const auto same = std::ranges::find_if(
            drops, [&](const auto& drop) { return drop.InventoryItem->itemName == item->itemName; });
        if (same == drops.end()) {
            drops.push_back({.ItemCount = 1, .InventoryItem = item});
        } else {
            ++same->ItemCount;
        }
    }
    return drops;
}

void ShowDoublingAd(Ref<Button> button, std::function<void()> reward) {
    // A null button is allowed, since one of the callers passes a field that is not required.
    if (button) button->SetInteractable(false);
    PopupManager::Instance()->ClosePopup();
    AdManager::Instance()->ShowAdWithActionCallback(std::move(reward), AdManager::Double_Coin,
                                                    AdManager::AdType::Rewarded);
}

}  // namespace

// The first press opens the loot page, a press during the card animations skips them, and one
// after them moves on. Presses within half a second of an accepted one are dropped, so a double
// tap cannot open the page and skip its animations.
void CombatOverPanel::NextButton() {
    if (std::exchange(_isOnCoolDown, true)) return;
    CallAfter(NextButtonRestSeconds, &CombatOverPanel::EndCooldown);
    if (!_isOnLootboxPage) return OpenLootbox();
    LootboxUI->CardAnimationsCompleted ? StartNextBattle() : LootboxUI->SkipAnimations();
}

void CombatOverPanel::GrantLoot() {
    if (std::exchange(_isLootGranted, true)) return;
    const bool isFirstMission = LevelProgressManager::Instance()->CurrentMissionIndex() == 0;
    Game::Rewards::RewardManager& rewards = *Game::Rewards::RewardManager::Instance();
    // The first mission is rewarded as one star whatever the grade, so _starStatus counts from the
    // second mission on. GradeBattle must have set both statuses by now.
    const auto box = rewards.GetEndOfRoundReward(isFirstMission ? LevelStatus::OneStar : _starStatus, _oldLevelStatus);
    _droppedItems = MergeDuplicates(rewards.CalculateRngDrops(box->possibleDrops));
    // A roll of 15 grants 30 coins. The ad's _rewardMultiplier plays no part here; OpenLootbox
    // hands it to the loot page.
    _droppedCoins = Random::Range(box->coinsMin, box->coinsMax + 1) * CoinFactor;
    _droppedLives = box->CalculateEnergyDrop();
    UIDataMediator::Instance()->AddCoins(_droppedCoins);
    for (int32_t life = 0; life < _droppedLives; ++life) UIDataMediator::Instance()->AddLive();
    Game::Inventory::GeneralInventory::SaveInventoryState();
}

void CombatOverPanel::OpenLootbox() {
    GrantLoot();
    ShowLootboxPanel();
    LootboxUI->OpenLootbox(_droppedItems, _droppedCoins, _droppedLives, _rewardMultiplier, true);
    if (!IsTutorial()) GameManager::Instance()->SetNextLevel();
    if (BattleScene::IsEventLevel()) RunTimeDataManager::RTDInstance().EnteringEventLevel = false;
}

void CombatOverPanel::ShowLootboxPanel() {
    _isOnLootboxPage = true;
    victory->CloseLevelUp();
    victory->ShowSummary(false);
    levelUpUI->Node()->SetActive(false);
    BottomBar->SetActive(false);
}

void CombatOverPanel::WatchAd2X() {
    ShowDoublingAd(WatchAd2XButton, OwnedBy(this, [this] {
                       // Set before NextButton, because that call may open the loot page, which is
                       // given the multiplier.
                       _rewardMultiplier = 2;
                       NextButton();
                   }));
}

void CombatOverPanel::WatchAdLoot() { ShowDoublingAd(WatchAdLootButton, nullptr); }

void CombatOverPanel::StartNextBattle() {
    // The shared flag is tested first, so a press refused by it leaves _isLoading clear.
    if (RunTimeDataManager::RTDInstance().IsLoading || std::exchange(_isLoading, true)) return;
    if (!CanStartNextLevel()) return GameManager::Instance()->LoadScene(GameManager::MainSceneName());
    LevelProgressManager::Instance()->CurrentLevelID = LevelProgressManager::Instance()->NextLevelID;
    GameManager::Instance()->LoadBattle();
}

void CombatOverPanel::GoMainMenu() {
    if (std::exchange(_goMainMenuIsInProcess, true)) return;
    AudioManager::Instance()->StopMusic();
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    if (_isLoading || blackboard.IsLoading) return;
    LootboxUI->homeButton->SetInteractable(false);
    LootboxUI->watch2xAd->SetInteractable(false);
    // From here StartNextBattle and ControlEnergyToRematch return at once.
    blackboard.IsLoading = _isLoading = true;
    // A won battle's spoils belong to the player even when the loot page is never opened.
    if (victory) GrantLoot();
    BattleRecords::SendAd(CombatOverState::Instance()->status == CombatOverState::Status::StateClear ? "2xCoin"
                                                                                                     : "PowerUp");
    loadingCircleAnim->SetActive(true);
    CallAfter(0, &CombatOverPanel::LoadMainScene);
}

void CombatOverPanel::LoadMainScene() { GameManager::Instance()->LoadSceneOverride(GameManager::MainSceneName()); }

void CombatOverPanel::GoToEventPage() {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    // The request flag serves as its own guard against a repeated press.
    if (blackboard.goEventPage) return;
    GoMainMenu();
    blackboard.goEventPage = true;
}

void CombatOverPanel::ControlEnergyToRematch() {
    if (_isLoading) return;
    // The check precedes setting _isLoading, so a player who gains a life after the popup can
    // press again.
    if (!HasLife()) {
        Log::Info("Not enough lives to play!");
        return PopupManager::Instance()->OpenLivesPanelPopup();
    }
    _isLoading = true;
    Log::Info("A life was consumed and the player can continue!");
    RestartYouDied->SetInteractable(false);
    UIDataMediator::Instance()->SpentLive();
    BattleRecords::SendAd("Energy");
    CallAfter(RematchDelay, &CombatOverPanel::Rematch);
}

void CombatOverPanel::Rematch() { GameManager::Instance()->LoadScene(Scenes::ActiveName()); }

}  // namespace UI
