/*
 * Takes a press of the Battle button through the weapon, chest and life checks and, after a short
 * delay, loads the level. The weapon and chest checks either pass straight on or open a popup
 * whose callback resumes at the next step, while a failed life check ends the chain. LoadBattle is
 * the common end of the delayed and the direct start, and a flag lets only the first call through.
 * A second component keeps a node's scale pulsing.
 */
#include "game/ui/map/battle_button.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/battle/player/weapons/weapon_requirement.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_data_mediator.h"
#include "game/ui/map/mission_selector.h"

namespace UI::MainScreen::MainUI {

using Game::Levels::LevelProgressManager;
using Mediator::ChestDataMediator;
using Popups::PopupManager;

DEFINE_TYPE(BattleButton) {
    type.Needs<Animator>();
    FIELD(_battleButton).Required();
    FIELD(face);
    OPERATION(LoadBattle);
}

void BattleButton::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A copy stops here, so it neither takes over the instance nor listens for clicks.
    if (IsCopy()) return;
    SetInstance(this);
    _battleButton->onClick.Subscribe(this, &BattleButton::ControlWeaponRequirement);
}

void BattleButton::UpdateButton() {
    const auto level = LevelProgressManager::Instance()->GetLevelData(MissionSelector::Instance()->SelectedMissionId());
    level->IsLocked() ? ButtonNotInteractable() : ButtonInteractable();
}

void BattleButton::JiggleAnim() { Get<Animator>()->SetTrigger("jiggle"); }

void BattleButton::ControlWeaponRequirement() {
    MissionSelector::Instance()->CancelAutoProceedToNextBanner();
    const bool allowed = WeaponRequirement::IsWeaponAllowed(MissionSelector::Instance()->SelectedMissionIndex());
    ::Log::Info(allowed ? "Weapon strong" : "Weapon too weak");
    if (allowed) return ControlChest();
    PopupManager::Instance()->OpenWeaponTooWeakPopup(OwnedBy(this, [this] { ControlChest(); }));
}

void BattleButton::ControlChest() {
    // Below MaxQueuedChests there is still a free slot and the warning is skipped; at the limit it
    // appears.
    if (Count(ChestDataMediator::GetChestData()) < Game::Inventory::GeneralInventory::MaxQueuedChests)
        return ControlEnergy();
    PopupManager::Instance()->OpenAreUSureForBattlePopup(OwnedBy(this, [this] { ControlEnergy(); }));
}

void BattleButton::ControlEnergy() {
    if (!BattleEntry::CheckLife()) return;
    for (const char* tag : {"lastGame24", "lastGame48"}) NotificationManager::Instance()->CancelNotification(tag);
    // Another press during the delay would run the checks again and schedule a second load.
    _battleButton->interactable = false;
    checkedLevelId = MissionSelector::Instance()->SelectedMissionId();
    CallAfter(BattleEntry::Delay, &BattleButton::LoadBattle);
}

void BattleButton::LoadBattle() {
    // The exchange raises the flag and returns its old value in one step, so the first call sees
    // false and goes on, and later calls leave without effect.
    if (std::exchange(_loadInProcess, true)) return;
    AudioManager::Instance()->StopMusic();
    // A direct start can arrive while the delayed one is still pending.
    CancelCall(&BattleButton::LoadBattle);
    SendMainMenuAnalyzeData();
    const auto game = Managers::GameManager::Instance();
    // If no life check has passed before a direct start, no level is stored and the current
    // selection is used.
    game->SetCurrentLevelID(checkedLevelId.value_or(MissionSelector::Instance()->SelectedMissionId()));
    game->LoadBattle();
}

void BattleButton::SendMainMenuAnalyzeData() {
    // The log line and the analysis carry the same id, so one can be matched with the other.
    const std::string session = Random::Guid();
    ::Log::Info("{}Menu", session);
    States::SendMainMenuAnalysis(session);
}

DEFINE_TYPE(BattleButtonAnim) {
    FIELD(battleButton).Required();
    FIELD(scaler);
}

void BattleButtonAnim::OnStart() {
    // Read before the first pulse, because a later reading could catch the node in mid-swell and
    // make that its resting size.
    firstScale = battleButton->LocalScale();
    CallEvery(0, 1, &BattleButtonAnim::PlayAnim);
}

void BattleButtonAnim::PlayAnim() {
    constexpr float TweenSeconds = 2, SwellSeconds = 0.3f;
    Tween::To(ScaleOf(battleButton), firstScale * scaler, TweenSeconds);
    CallAfter(SwellSeconds, [this] { Tween::To(ScaleOf(battleButton), firstScale, TweenSeconds); });
}

}  // namespace UI::MainScreen::MainUI
