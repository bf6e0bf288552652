#pragma once

#include <map>
#include <variant>

#include "game/core/channels/event_models.h"
#include "game/core/logged_behaviour.h"
#include "game/online/realtime/kyr_records.h"

namespace Analytics {

namespace Models = GameEvents::EventModels;

/// The one place where game events become analytics: each handler sends its event to the product analytics service,
/// the realtime link and the attribution service, as that event asks.
class AnalyticManager : public LoggedBehaviour, public HasInstance<AnalyticManager> {
    DECLARE_TYPE(AnalyticManager, LoggedBehaviour);

public:
    /// One parameter, in the type that the product analytics service takes.
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };
    using Parameters = std::vector<Parameter>;
    using LogParameters = std::vector<KyrEvent::LogEventParemeterDto>;

    static void KyrLogEvent(const std::string& name, const LogParameters& parameters);
    static LogParameters AddFixedParams(LogParameters parameters);
    /// The text of the preference "UserId": empty before the first sign-in.
    static std::string SignedInUserId();
    /// The attribution token of an event; empty when the account has none for it.
    static std::string AttributionToken(const std::string& eventName);

    void StartGameEvent(const std::string& sceneNameInput);
    void EndGameEvent(const KyrEvent::EndGameEventDto& endGameEventDto);
    /// Tries the realtime link with a sample event.
    void LogEvent();

    void HandleTutorialBeginEvent();
    void HandleTutorialCompleteEvent();
    void HandleTutorialSkipBeachCutsceneEvent();
    void HandleTutorialSkipBeachCombatEvent();
    void HandleTutorialSkipBridgeTutorialEvent();
    void HandleTutorialSkipMainMenuTutorial1Event();
    void HandleAppLaunchedEvent();
    void HandleLoadedScreenSuccessEvent();
    void HandleLoadingScreenEvent();
    void HandleBeginBeachTutorialEvent();
    void HandleCompletedBeachTutorialEvent();
    void HandleBeginBridgeTutorialEvent();
    void HandleCompletedBridgeTutorialEvent();
    void HandleBeginMainMenuTutorial1Event();
    void HandleCompletedMainMenuTutorial1Event();
    void HandleBeginMainMenuTutorial2Event();
    void HandleCompletedMainMenuTutorial2Event();
    void HandleGameLaunchedEvent();
    void HandleGameExitedEvent(const Models::InMissionEventModel& model);
    void HandleLoginEvent();

    void HandlePrimaryAmmoSpentEvent(const Models::AmmoSpentEventModel& model);
    void HandleSecondaryAmmoSpentEvent(const Models::AmmoSpentEventModel& model);
    void HandleMissionEnterEvent(const Models::InMissionEventModel& model);
    void HandleMissionExitUnfinished(const Models::InMissionEventModel& model);
    void HandleMissionExitFinishedSuccessEvent(const Models::InMissionEventModel& model);
    void HandleMissionExitFinishedFailedEvent(const Models::InMissionEventModel& model);
    void HandleLevelUpEvent(const Models::LevelUpEventModel& model);
    void HandleEnergySpent(const Models::EnergyEventModel& model);
    void HandleEnergyEarn(const Models::EnergyEventModel& model);
    void HandleEnemyKillEvent(const Models::EnemyKillEventModel& model);
    void HandleEventXpEarned(const Models::XpEarnedEventModel& model);
    void HandleEarnVirtualCurrency(const Models::EarnVirtualCurrencyEventModel& model);
    void HandleSpendVirtualCurrency(const Models::SpendVirtualCurrencyEventModel& model);
    void HandlePowerUpSpentEvent(const Models::PowerUpSpentEventModel& model);
    void HandlePlayerAccuracy(const Models::PlayerAccuracyEventModel& model);
    void HandlePowerUpUseEvent(const Models::PowerUpUseEventModel& model);

    void HandleUnlockAchivementEvent(const Models::UnlockAchivementModel& model);
    void HandleSelectContentEvent(const Models::SelectContentEventModel& model);
    void HandlePostScoreEvent(const Models::PostScoreEventModel& model);
    void HandleScreenViewEvent(const Models::ScreenViewEventModel& model);
    void HandleSignUpEvent(const std::string& signupMethod);
    void HandleIOSNotificationStatusEvent(const std::string& Status);
    void HandleMainMenuDirectionsEvent(const std::string& subMenu);
    void HandleArmoryTabDirectionsEvent(const std::string& armoryTab);
    void HandleArmoryDirectionsEvent(const std::string& inArmoryDirection);
    void HandleShopDirections(const std::string& shopTabs);
    void HandleWeaponTest(const std::string& weapon);
    void HandleObjectiveCollectionEvent(const Models::ObjectiveCollectionEventModel& model);
    void HandleNotificationEvent(const Models::NotificationEventModel& model);
    void HandleAdRewardedEvent(const std::string& AdId);
    void HandleAdClickedEvent(const std::string& AdId);
    void HandleAdRewardEvent(const std::string& adType);
    void HandleInitUserKeyEvent(const std::string& userId);
    void HandleSessionStart(const std::string& userKey);

    /// The realtime event server; empty for the one that this run's backend names.
    std::string hostAddress;
    /// The attribution service's token of each event, by event name.
    std::map<std::string, std::string> attributionTokens;

private:
    void OnCreate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void InitKyrEvent();

    /// A product analytics event, a realtime log event and an attribution event, all without parameters.
    void SendMoment(const std::string& name, const std::string& tokenName);
    /// The same, with the partner "user_id" in the attribution event when asked.
    void SendPlain(const std::string& name, bool withUser);
    /// The three sinks of a battle or economy event; the realtime and attribution ones need a signed-in user.
    /// `realtime` replaces the realtime parameters that would be made from the others.
    static void SendAll(const std::string& productName, const std::string& realtimeName, const Parameters& parameters,
                        const std::string& tokenName, const LogParameters* realtime = nullptr);
    void SendMission(const std::string& name, const Models::InMissionEventModel& model, const char* success);
    void SendAmmo(const std::string& name, const Models::AmmoSpentEventModel& model);
};

}  // namespace Analytics
