/*
 * Declares the hub through which game code reports events without knowing the channels behind
 * them. Callers use the shared instance and one Invoke method per event; the private Channels()
 * supplies the record that those methods raise on. Text parameters are references to the caller's
 * strings, valid for the duration of the call.
 */
#pragma once

#include "game/core/channels/event_models.h"
#include "game/core/singleton.h"

namespace Managers {

// A forward declaration is enough here, as the class only holds a shared pointer to the record and
// returns a reference to it. Code that reads a channel needs the full header.
struct EventChannels;

/// The one place where the game reports what happened: it fills each event's model and raises its channel.
class EventManager : public AutoCleanupSingleton<EventManager> {
    DECLARE_TYPE(EventManager, AutoCleanupSingleton<EventManager>);

public:
    using Text = const std::string&;
    using ConnectionType = GameEvents::EventModels::ConnectionType;

    // From here to InvokeLoadedScreenSuccess the reports carry no data.
    void InvokeBeginBeachTutorial();
    void InvokeCompletedBeachTutorial();
    void InvokeBeginBridgeTutorial();
    void InvokeCompletedBridgeTutorial();
    void InvokeBeginMainMenuTutorial1();
    void InvokeCompletedMainMenuTutorial1();
    void InvokeBeginMainMenuTutorial2();
    void InvokeCompletedMainMenuTutorial2();
    void InvokeSkipBeachTutorialCombat();
    void InvokeSkipBeachTutorialCutscene();
    void InvokeSkipMainMenuTutorial();
    void InvokeSkipBridgeTutorial();
    void InvokeTutorialBeginEvent();
    void InvokeLoginEvent();
    void InvokeAppLaunchedEvent();
    void InvokeLoadingScreen();
    void InvokeLoadedScreenSuccess();

    // From here to InvokeSessionStartEvent each report passes its one string on unchanged.
    void InvokeSignupEvent(Text signUpType);
    void InvokeMainMenuDirectionsEvent(Text subMenu);
    void InvokeArmoryMenuDirectionsEvent(Text armoryTab);
    void InvokeArmoryDirectionsEvent(Text inArmoryDirection);
    void InvokeShopDirections(Text shopTabs);
    void InvokeWeaponTestEvent(Text weaponName);
    void InvokeInitUserKeyEvent(Text UserID);
    void InvokeIOSNotificationStatusEvent(Text status);
    void InvokeAdRewardEvent(Text adType);
    void InvokeAdRewardedEvent(Text AdID);
    void InvokeAdClickedEvent(Text AdID);
    void InvokeSessionStartEvent(Text Userkey);

    void InvokeScreenView(Text screenName, Text screenTabName = "");
    // Also reports the beginning of the tutorial when the scene is the bridge.
    void InvokeMissionEnter(Text sceneName);
    void InvokeMissionExitUnfinishedEvent(Text missionName, int32_t elapseTime);
    void InvokeMissionExitFinishedFailedEvent(Text sceneName, int32_t elapseTime);
    // Also reports the tutorial as complete when the scene is the bridge.
    void InvokeMissionExitFinishedSucceeded(Text sceneName, int32_t elapseTime);
    // The number of rounds is read from the inventory, so only the success value is passed.
    void InvokePrimaryAmmoSpentEvent(int32_t success);
    void InvokeSecondaryAmmoSpentEvent(int32_t success);
    void InvokePowerUpSpentEvent(Text powerUpId, int32_t amount, int32_t success);
    void InvokePowerUpUseEvent(Text powerUpId);
    void InvokeEnemyKillEvent(const GameEvents::EventModels::EnemyKillEventModel& enemyKillEventModel);
    void InvokeUnlockAchivement(Text achivmentid);
    void InvokeSelectContent(Text content_type, Text item_id);
    void InvokePostScore(int32_t score, int32_t level, Text character);
    /// Both leave the model's `currentState` empty.
    void InvokeSpendCurrency(Text itemName, int32_t value, Text virtualCurrencyName, Text currentState);
    // The value is a double here, while spending takes a whole number.
    void InvokeEarnCurrency(double value, Text virtualCurrencyName, Text source, Text currentState);
    void InvokeEnergyEarnEvent(int32_t amount);
    // Uses the same channel as earning and passes the amount on with the sign that the caller gave
    // it.
    void InvokeEnergySpentEvent(int32_t amount) { InvokeEnergyEarnEvent(amount); }
    void InvokeXpEarnedEvent(int32_t amount, Text missionCode, int32_t success);
    void InvokeLevelUp(int32_t level, int32_t experience);
    void InvokePlayerAccuracy(Text sceneName, float accuracyVal);
    void InvokeNetworkChange(ConnectionType type, ConnectionType previousType);
    void InvokeObjectiveCollectionEvent(Text collectionType, int32_t collectionAmount);
    /// A fire date that is no date drops the report.
    void InvokeNotificationEvent(Text deviceOs, Text CategoryIdentifier, Text fireDate);

    /// These send random values, for trying the analytics chain from a button.
    void InvokeSpendCurrency();
    void InvokeEarnCurrency();
    void InvokeLevelUp();

    void PostLeaderBoardData(Text username, int32_t score);
    void PostEventLeaderBoardData(int32_t score, int32_t duration);

private:
    void OnCreate() override;
    // Falls back to an empty record when `channels` is null, so the result can be used at once.
    const EventChannels& Channels() const;

    // Static, because the hub made from the template is a different object and has to see the flag
    // that the first manager set.
    static inline PerRun<bool> CreatedEventManager;
    // Without a template the manager creates no other hub and stays in use itself.
    Template eventManagerTemplate;
    /// Absent in a hub that was made on demand, which drops every report.
    std::shared_ptr<EventChannels> channels;
};

}  // namespace Managers
