/*
 * Turns each report into a payload and raises it on the matching channel. Most methods only pass
 * their arguments on; some add the mission code or the ammo count, and the bridge mission also
 * raises the tutorial's begin and completion. Every report goes through Channels() and Raise,
 * which together let a missing record or channel pass without effect. OnCreate replaces the first
 * suitable manager with a hub made from the template, which stays across scenes.
 */
#include "game/progression/event_hub/event_manager.h"

#include "engine/base/random.h"
#include "game/battle/player/inventory.h"
#include "game/core/extensions.h"
#include "game/progression/event_hub/event_channels.h"
#include "game/progression/levels/level_progress_manager.h"

namespace Managers {
namespace {

constexpr int32_t LongestScreenName = 40;
// Compared exactly, including case, with the scene name that callers pass in.
constexpr std::string_view BridgeScene = "MBridge";

// Naming the payload through the channel keeps it out of template deduction: the channel argument
// alone fixes the type, and callers can write a plain braced list for the payload.
template <class Channel>
using PayloadOf = typename Channel::Payload;

// The default payload serves the channels without data. A null channel is skipped, so callers need
// no check of their own.
template <class Channel>
void Raise(const std::shared_ptr<Channel>& channel, const PayloadOf<Channel>& payload = {}) {
    if (channel) channel->Raise(payload);
}

// Read at the moment of the report, so the events that use it name the mission that is current
// then, not one chosen by the caller.
std::string MissionCode() { return Game::Levels::LevelProgressManager::Instance()->MissionCode(); }

}  // namespace

DEFINE_TYPE(EventManager) {
    type.CreationOrder(-500);
    FIELD(eventManagerTemplate);
    FIELD(channels);
    OPERATION(InvokeSkipBeachTutorialCombat);
    OPERATION(InvokeSkipBeachTutorialCutscene);
    OPERATION(InvokeSkipMainMenuTutorial);
    OPERATION(InvokeSkipBridgeTutorial);
    OPERATION(InvokeAppLaunchedEvent);
    OPERATION(InvokeMainMenuDirectionsEvent);
    OPERATION(InvokeArmoryMenuDirectionsEvent);
    OPERATION(InvokeInitUserKeyEvent);
    OPERATION(InvokeIOSNotificationStatusEvent);
    OPERATION(InvokeAdClickedEvent);
    OPERATION(InvokeScreenView);
    // These three names each have two overloads, so the name alone does not say which function is
    // meant.
    OVERLOAD(InvokeSpendCurrency);
    OVERLOAD(InvokeEarnCurrency);
    OVERLOAD(InvokeLevelUp);
}

void EventManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // The flag is tested last, so only a manager that passes the other checks sets it. It is
    // already set when the template is instantiated below; a hub that gets as far as this test in
    // its own OnCreate stops here instead of making another.
    if (IsCopy() || !eventManagerTemplate || std::exchange(*CreatedEventManager, true)) return;
    // Forgotten first, or the copy would take itself for a second hub.
    SetInstance({});
    const Ref<SceneNode> hub = Instantiate(eventManagerTemplate);
    hub->KeepAcrossScenes();
    // The new hub is registered before this object is destroyed, so later reports reach the one
    // that lasts.
    SetInstance(hub->Get<EventManager>());
    Destroy();
}

const EventChannels& EventManager::Channels() const {
    // One shared empty record, which lets callers read any channel without first checking the
    // pointer.
    static const EventChannels None;
    return channels ? *channels : None;
}

void EventManager::InvokeBeginBeachTutorial() { Raise(Channels().BeginBeachTutorial); }
void EventManager::InvokeCompletedBeachTutorial() { Raise(Channels().CompletedBeachTutorial); }
void EventManager::InvokeBeginBridgeTutorial() { Raise(Channels().BeginBridgeTutorial); }
void EventManager::InvokeCompletedBridgeTutorial() { Raise(Channels().CompletedBridgeTutorial); }
void EventManager::InvokeBeginMainMenuTutorial1() { Raise(Channels().BeginMainMenuTutorial_1); }
void EventManager::InvokeCompletedMainMenuTutorial1() { Raise(Channels().CompletedMainMenuTutorial_1); }
void EventManager::InvokeBeginMainMenuTutorial2() { Raise(Channels().BeginMainMenuTutorial_2); }
void EventManager::InvokeCompletedMainMenuTutorial2() { Raise(Channels().CompletedMainMenuTutorial_2); }
void EventManager::InvokeSkipBeachTutorialCombat() { Raise(Channels().SkipBeachTutorialCombat); }
void EventManager::InvokeSkipBeachTutorialCutscene() { Raise(Channels().SkipBeachTutorialCutscene); }
void EventManager::InvokeSkipMainMenuTutorial() { Raise(Channels().SkipMainMenuTutorial); }
void EventManager::InvokeSkipBridgeTutorial() { Raise(Channels().SkipBridgeTutorial); }
void EventManager::InvokeTutorialBeginEvent() { Raise(Channels().TutorialBeginEvent); }
void EventManager::InvokeLoginEvent() { Raise(Channels().LoginEvent); }
void EventManager::InvokeAppLaunchedEvent() { Raise(Channels().AppLaunchedEvent); }
void EventManager::InvokeLoadingScreen() { Raise(Channels().LoadingScreenEvent); }
void EventManager::InvokeLoadedScreenSuccess() { Raise(Channels().LoadedScreenSuccessEvent); }

void EventManager::InvokeSignupEvent(Text signUpType) { Raise(Channels().SignupEvent, signUpType); }
void EventManager::InvokeMainMenuDirectionsEvent(Text subMenu) { Raise(Channels().MainMenuDirectionsEvent, subMenu); }
void EventManager::InvokeArmoryMenuDirectionsEvent(Text armoryTab) {
    Raise(Channels().ArmoryMenuDirectionsEvent, armoryTab);
}
void EventManager::InvokeArmoryDirectionsEvent(Text inArmoryDirection) {
    Raise(Channels().ArmoryDirectionsEvent, inArmoryDirection);
}
void EventManager::InvokeShopDirections(Text shopTabs) { Raise(Channels().ShopDirections, shopTabs); }
void EventManager::InvokeWeaponTestEvent(Text weaponName) { Raise(Channels().WeaponTestEvent, weaponName); }
void EventManager::InvokeInitUserKeyEvent(Text UserID) { Raise(Channels().InitUserKeyEvent, UserID); }
void EventManager::InvokeIOSNotificationStatusEvent(Text status) { Raise(Channels().IOSNotificationStatus, status); }
void EventManager::InvokeAdRewardEvent(Text adType) { Raise(Channels().AdReward, adType); }
void EventManager::InvokeAdRewardedEvent(Text AdID) { Raise(Channels().AdRewarded, AdID); }
void EventManager::InvokeAdClickedEvent(Text AdID) { Raise(Channels().AdClicked, AdID); }
void EventManager::InvokeSessionStartEvent(Text Userkey) { Raise(Channels().SessionStart, Userkey); }

void EventManager::InvokeScreenView(Text screenName, Text screenTabName) {
    // Only logs; Raise below then drops the report.
    if (!Channels().ScreenViewEvent) Log::Info("MISSING EVENT MANAGER");
    Raise(Channels().ScreenViewEvent,
          {Utilities::Extensions::ClampString(screenName, LongestScreenName), screenTabName});
}

void EventManager::InvokeMissionEnter(Text sceneName) {
    Raise(Channels().MissionEnterEvent, {sceneName});
    // Entering the bridge scene counts as the start of the tutorial, so two events go out, the
    // mission's first.
    if (sceneName == BridgeScene) InvokeTutorialBeginEvent();
}

void EventManager::InvokeMissionExitUnfinishedEvent(Text missionName, int32_t elapseTime) {
    Raise(Channels().MissionExitUnfinishedEvent, {missionName, elapseTime});
}

void EventManager::InvokeMissionExitFinishedFailedEvent(Text sceneName, int32_t elapseTime) {
    Raise(Channels().MissionExitFinishedFailedEvent, {sceneName, elapseTime});
}

void EventManager::InvokeMissionExitFinishedSucceeded(Text sceneName, int32_t elapseTime) {
    Raise(Channels().MissionExitFinishedSucceeded, {sceneName, elapseTime});
    // Only success completes the tutorial; the failed and unfinished exits of the same scene raise
    // just their own event.
    if (sceneName == BridgeScene) Raise(Channels().TutorialCompleteEvent);
}

void EventManager::InvokePrimaryAmmoSpentEvent(int32_t success) {
    // The amount comes from the inventory's running count, not from the caller. Nothing is reset
    // here, so a second report without a change in between repeats the same number.
    const int32_t spent = Valdrake::Game::Inventory::Instance()->SpentPrimaryAmmo;
    Raise(Channels().PrimaryAmmoSpentEvent, {MissionCode(), spent, success});
}

void EventManager::InvokeSecondaryAmmoSpentEvent(int32_t success) {
    const int32_t spent = Valdrake::Game::Inventory::Instance()->SpentSecondaryAmmo;
    Raise(Channels().SecondaryAmmoSpentEvent, {MissionCode(), spent, success});
}

void EventManager::InvokePowerUpSpentEvent(Text powerUpId, int32_t amount, int32_t success) {
    Raise(Channels().PowerUpSpentEvent, {MissionCode(), powerUpId, amount, success});
}

void EventManager::InvokePowerUpUseEvent(Text powerUpId) {
    Raise(Channels().PowerUpUseEvent, {MissionCode(), powerUpId});
}

void EventManager::InvokeEnemyKillEvent(const GameEvents::EventModels::EnemyKillEventModel& enemyKillEventModel) {
    Raise(Channels().EnemyKillEvent, enemyKillEventModel);
}

void EventManager::InvokeUnlockAchivement(Text achivmentid) { Raise(Channels().unlockAchivementEvent, {achivmentid}); }

void EventManager::InvokeSelectContent(Text content_type, Text item_id) {
    Raise(Channels().selectContentEvent, {content_type, item_id});
}

void EventManager::InvokePostScore(int32_t score, int32_t level, Text character) {
    Raise(Channels().postScoreEvent, {score, level, character});
}

void EventManager::InvokeSpendCurrency(Text itemName, int32_t value, Text virtualCurrencyName, Text /*currentState*/) {
    // The list is positional and differs from the parameter order: the currency comes before the
    // value. Item and currency are both strings, so swapping them would still compile.
    Raise(Channels().SpendVirtualCurrencyEvent, {itemName, virtualCurrencyName, value});
}

void EventManager::InvokeEarnCurrency(double value, Text virtualCurrencyName, Text source, Text /*currentState*/) {
    // Here too the currency goes first, then the value and its source.
    Raise(Channels().EarnVirtualCurrencyEvent, {virtualCurrencyName, value, source});
}

// Spent energy arrives here as well, through InvokeEnergySpentEvent.
void EventManager::InvokeEnergyEarnEvent(int32_t amount) { Raise(Channels().EnergyEvent, {amount}); }

void EventManager::InvokeXpEarnedEvent(int32_t amount, Text missionCode, int32_t success) {
    // Takes the mission code from the caller, unlike the ammo and power-up reports, which look it
    // up themselves.
    Raise(Channels().XpEarnedEvent, {amount, missionCode, success});
}

void EventManager::InvokeLevelUp(int32_t level, int32_t experience) {
    Raise(Channels().LevelUpEvent, {level, experience});
}

void EventManager::InvokePlayerAccuracy(Text sceneName, float accuracyVal) {
    Raise(Channels().PlayerAccuracyEvent, {sceneName, accuracyVal});
}

void EventManager::InvokeNetworkChange(ConnectionType type, ConnectionType previousType) {
    // The fields are named because both have the same type and the model lists them in the reverse
    // of the parameter order; a positional list would swap them unnoticed.
    Raise(Channels().NetworkChangeEvent, {.previousType = previousType, .networkType = type});
}

void EventManager::InvokeObjectiveCollectionEvent(Text collectionType, int32_t collectionAmount) {
    Raise(Channels().ObjectiveCollectionEvent, {collectionType, collectionAmount});
}

void EventManager::InvokeNotificationEvent(Text deviceOs, Text CategoryIdentifier, Text fireDate) {
    std::optional<DateTime> fired = DateTime::Parse(fireDate);
    if (!fired) return;
    // A UTC time is moved to local time before it is compared with the current time; other kinds
    // are compared as parsed.
    if (fired->kind == DateTime::Kind::Utc) fired = fired->ToLocal();
    const DateTime now = DateTime::Now();
    Raise(Channels().NotificationEvent,
          {deviceOs, CategoryIdentifier, std::to_string((*fired > now) - (*fired < now))});
}

void EventManager::InvokeSpendCurrency() {
    const std::string item = "item" + std::to_string(Random::Range(65, 3657));
    // Four arguments select the reporting overload, so the trial value takes the same path as a
    // real one.
    InvokeSpendCurrency(item, Random::Range(19, 37), "virtualCurrencyName", "");
}

void EventManager::InvokeEarnCurrency() {
    const int32_t value = Random::Range(7, 39);
    InvokeEarnCurrency(value, "virtualCurrencyName", "source" + std::to_string(Random::Range(3, 1)), "");
}

void EventManager::InvokeLevelUp() {
    // Drawn in a statement of its own, which fixes the order of the two draws; C++ leaves the
    // order open within one argument list.
    const int32_t level = Random::Range(5, 25);
    InvokeLevelUp(level, Random::Range(5, 25));
}

}  // namespace Managers
