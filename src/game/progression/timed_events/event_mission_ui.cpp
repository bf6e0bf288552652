/*
 * Refreshes the event panel, keeps count of the daily tries, locks or frees the battle button and
 * starts the battle. OnEnable brings the whole panel up to date, and the saved record supplies the
 * tries and score that the labels and the button follow. The way into battle is EnterEvent, or
 * OpenAd and then RewardEventAD; both pass through ControlChest to LoadBattle, which takes a try
 * unless an ad paid for the entry. _energyMultiplier has to be set before tries are filled or
 * shown, because every full count is scaled by it.
 */
#include "game/progression/timed_events/event_mission_ui.h"

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/timed_events/event_info_manager.h"
#include "game/progression/timed_events/event_menu_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/progression/timed_events/event_settings.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_data_mediator.h"
#include "game/ui/map/battle_button.h"

namespace {

using Managers::AdManager;
using UI::MainScreen::Popups::PopupManager;

constexpr Color LockedGrey{0.3396226f, 0.3396226f, 0.3396226f, 1};
// One swing of the battle button; with the way back a full breath takes 1.4 seconds.
constexpr float PulseSeconds = 0.7f;
/// The secondary weapon's extra rounds for an event battle.
constexpr int32_t EventSecondaryEnergy = 3;

// Hands out the record by reference: the methods below change it in place and then call
// EventMissionData::Save().
EventMissionData& Saved() { return EventMissionData::Data(); }
int32_t Tries() { return Saved().CurrentEventEnergy; }
// Asked afresh on each call, so a refresh while the panel is open sees an event that has begun or
// ended meanwhile.
bool EventIsRunning() { return RunTimeDataManager::RTDInstance().isEventActive; }

}  // namespace

DEFINE_TYPE(EventMissionUI) {
    FIELD(eventSettings).Required();
    FIELD(eventNameText).Required();
    FIELD(timerText).Required();
    FIELD(timer).Required();
    FIELD(xp).Required();
    FIELD(dailyTriesCountText).Required();
    FIELD(dailyTriesButton).Required();
    FIELD(watchButton).Required();
    FIELD(watchAdButton).Required();
    // Not Required, so UpdateEventMissionUI tests it for null, as ChangeColors does with
    // cloakImage.
    FIELD(multipliedTriesBadge);
    FIELD(lockImage).Required();
    FIELD(loadinAnim).Required();
    FIELD(battleButton).Required();
    FIELD(battleImages);
    FIELD(cloakImage);
    FIELD(leaderboardScrollview).Required();
    FIELD(leaderboardPlayerTemplate).Required();
    FIELD(selfBackground);
    FIELD(othersBackground);
    FIELD(othersBackground2);
    FIELD(coinImage).Required();
    FIELD(gemImage).Required();
    FIELD(eventRewardLineTemplate).Required();
    FIELD(eventRewardTemplate).Required();
    FIELD(spawnRect).Required();
    FIELD(waitingColor);
    FIELD(runningColor);
    FIELD(_energyMultiplier).RunTime();
    FIELD(_isAd).RunTime();
    FIELD(_isEventActive).RunTime();
    FIELD(battleButtonAnimates).RunTime();
    FIELD(pulseScale);
    OPERATION(EnterEvent);
    OPERATION(OpenAd);
    OPERATION(Close);
}

void EventMissionUI::OnEnable() {
    // Without an event there is nothing to count, rank or win, so only the frame shows.
    if (!EventInfoManager::Instance()->EventDataReady) return;
    // ChooseTryButton runs here on the tries as saved, and again inside UpdateEventMissionUI once
    // they may have been refilled.
    _isEventActive = EventMenuManager::Instance()->InEvent();
    ChooseTryButton();
    UpdateEventMissionUI(EventInfoManager::CurrentEventData());
    PullData();
    ListActiveEventRewards();
}

void EventMissionUI::OnDisable() {
    ClearBoardAndTiers();
    AnimateBattleButton(false);
}

void EventMissionUI::UpdateEventMissionUI(const EventData& data) {
    eventNameText->SetText(data._eventName);
    // Forgets an earlier entry by ad, so that the next plain entry costs a try again.
    _isAd = false;
    xp->SetText(std::to_string(Saved().EventXP));
    loadinAnim->SetActive(true);
    // Taken over before the two refills below, which both multiply by it.
    _energyMultiplier = eventSettings->eventTriesMultiplier;
    if (multipliedTriesBadge) multipliedTriesBadge->SetActive(true);
    OverflowEventEnergy();
    CheckEventEnergyReset();
    // The button and labels come after the refills, so they show the new count and not the one
    // from before.
    CheckBattleButtonActive();
    ChooseTryButton();
    SetTriesText();
}

void EventMissionUI::UpdateInEvent(const EventData& data) {
    ShowCountdown("Event ends in ", data._endDate, runningColor);
}

void EventMissionUI::UpdateWaitingForNextEvent(const EventData& data) {
    ShowCountdown("Event starts in ", data._startDate, waitingColor);
}

// Shared by both countdowns, which differ in caption, target date and colour. With 2 days and 5
// hours left the timer reads "2 Days".
void EventMissionUI::ShowCountdown(const char* caption, DateTime until, Color color) {
    timerText->SetText(caption);
    timer->SetText(EventMenuManager::ConvertTimeToReadableTime(until - DateTime::Now()));
    ChangeColors(color);
}

void EventMissionUI::ChangeColors(Color color) {
    timerText->SetColor(color);
    timer->SetColor(color);
    // Only the tint changes; the cloak keeps the transparency it has.
    if (cloakImage) cloakImage->SetColor(color.WithAlpha(cloakImage->color.a));
}

// Clears the score and resets the tries in the saved record. No label is rewritten here.
void EventMissionUI::OnEventEnd(const EventData& /*data*/) {
    PopupManager::Instance()->OpenSupportErrorPopup("You can find your rewards in the mailbox!", "Event Ended");
    Saved().EventXP = 0;
    Saved().CurrentEventEnergy = eventSettings->startEventEnergy;
    EventMissionData::Save();
}

// Fills the tries to the scaled maximum once: with a maximum of 5 and a multiplier of 2 the player
// gets 10. The flag is saved together with the count, so later calls return at once.
void EventMissionUI::OverflowEventEnergy() {
    if (Saved().OverflowEnergy) return;
    Saved().CurrentEventEnergy = _energyMultiplier * eventSettings->maxEventEnergy;
    Saved().OverflowEnergy = true;
    EventMissionData::Save();
    SetTriesText();
}

void EventMissionUI::CheckEventEnergyReset() {
    const DateTime now = DateTime::Now();
    // Calendar days are compared, not hours: a check at 23:50 and the next at 00:10 are on
    // different dates and bring a refill.
    if (Saved().LastCheckDateTime.Date() == now.Date()) return;
    Saved().LastCheckDateTime = now;
    // The count is replaced, not added to, so unused tries do not carry over. With a start of 3, a
    // maximum of 5 and a multiplier of 2 this is min(6, 10) = 6; a start above the maximum is held
    // to the maximum.
    Saved().CurrentEventEnergy = std::min(_energyMultiplier * eventSettings->startEventEnergy,
                                          _energyMultiplier * eventSettings->maxEventEnergy);
    SetTriesText();
    EventMissionData::Save();
}

void EventMissionUI::SetTriesText() {
    // The second number is the scaled maximum, not the daily refill: 6 tries with a maximum of 5
    // and a multiplier of 2 read "6/10".
    dailyTriesCountText->SetText(
        fmt::format("DAILY TRIES {}/{}", Tries(), eventSettings->maxEventEnergy * _energyMultiplier));
}

// Shows either the tries button or the two ad buttons, and locks the battle button along with the
// latter. While no event runs, everything stays as it was.
void EventMissionUI::ChooseTryButton() {
    if (!EventIsRunning()) return;
    const bool outOfTries = Tries() <= 0;
    dailyTriesButton->SetActive(!outOfTries);
    watchButton->SetActive(outOfTries);
    watchAdButton->SetActive(outOfTries);
    outOfTries ? BattleButtonSetActiveFalse() : BattleButtonSetActiveTrue();
}

void EventMissionUI::CheckBattleButtonActive() {
    if (!EventIsRunning()) return;
    battleButton->SetInteractable(Tries() > 0);
    AnimateBattleButton(Tries() > 0);
}

void EventMissionUI::AnimateBattleButton(bool animates) {
    battleButtonAnimates = animates;
    const Ref<SceneNode> button = battleButton->Node();
    if (!animates) {
        // The pulse can be stopped at any size, so the scale is put back to one afterwards.
        fightPulse.Kill();
        return button->SetLocalScale(Vec3::One);
    }
    // One refresh asks for the pulse more than once, through CheckBattleButtonActive and
    // ChooseTryButton; a second tween on the same scale would pull against the first.
    if (!fightPulse.IsPlaying())
        fightPulse = Tween::To(ScaleOf(button), Vec3::One * pulseScale, PulseSeconds).WithEase(Ease::InOutSine).YoYo();
}

void EventMissionUI::BattleButtonSetActiveTrue() {
    AnimateBattleButton(true);
    battleButton->SetInteractable(true);
    battleButton->notClickable = false;
    lockImage->SetActive(false);
    for (const Ref<Image>& image : battleImages) image->SetColor(Color::White);
}

// The counterpart of BattleButtonSetActiveTrue: what one sets on the button, the lock and the
// images, the other must undo.
void EventMissionUI::BattleButtonSetActiveFalse() {
    dailyTriesButton->SetActive(false);
    battleButton->SetInteractable(false);
    AnimateBattleButton(false);
    battleButton->notClickable = true;
    lockImage->SetActive(true);
    for (const Ref<Image>& image : battleImages) image->SetColor(LockedGrey);
}

void EventMissionUI::EnterEvent() { ControlChest(); }

void EventMissionUI::OpenAd() {
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { RewardEventAD(); }), AdManager::Play_Event,
                                                    AdManager::AdType::Rewarded);
}

void EventMissionUI::RewardEventAD() {
    // Set before ControlChest, since LoadBattle reads it to decide whether a try is spent.
    _isAd = true;
    ControlChest();
}

void EventMissionUI::ControlChest() {
    const auto queued = UI::Mediator::ChestDataMediator::GetChestData().size();
    // A full chest queue asks the player first. If the limit were 4, 3 queued chests would lead
    // straight into battle and 4 would open the question, whose callback then calls LoadBattle.
    if (queued < static_cast<size_t>(Game::Inventory::GeneralInventory::MaxQueuedChests)) return LoadBattle();
    PopupManager::Instance()->OpenAreUSureForBattlePopup(OwnedBy(this, [this] { LoadBattle(); }));
}

void EventMissionUI::LoadBattle() {
    const std::string scene = EventInfoManager::CurrentEventData()._eventSceneName;
    // The backend names the scene, so only the event levels that the game knows are loaded.
    if (!FakeLevels::Instance()->IsEventLevel(scene)) {
        Log::Warning("The event's scene {} is not an event level of this game", scene);
        return;
    }
    // Reached only with a known scene, so a refused one costs no try and grants no rounds.
    Player::WeaponSystem::WeaponManager::AddSecondaryWeaponEnergy(EventSecondaryEnergy);
    RunTimeDataManager::RTDInstance().EnteringEventLevel = true;
    // An entry by ad leaves the count alone; any other takes one try, which is saved before the
    // scene changes.
    if (!_isAd) --Saved().CurrentEventEnergy;
    SetTriesText();
    EventMissionData::Save();
    // Keeps a second press during loading from taking another try.
    battleButton->SetInteractable(false);
    UI::MainScreen::MainUI::BattleButton::SendMainMenuAnalyzeData();
    Managers::GameManager::Instance()->LoadEventBattle(scene);
}

void EventMissionUI::Close() { PopupManager::Instance()->ClosePopup(); }

void EventMissionUI::NoFurtherEvents() { PopupManager::Instance()->ClosePopup(); }
