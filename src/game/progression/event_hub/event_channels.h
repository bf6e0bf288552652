/*
 * Holds one shared pointer per kind of report, each to a channel whose type fixes the payload it
 * carries. EventManager looks the channels up here and raises those that are set. In a
 * default-constructed record every pointer is null, and EventManager uses such a record when it
 * has no channels of its own.
 */
#pragma once

#include "game/core/channels/channels.h"

namespace Managers {

/// The channels that the event hub raises; a report whose channel is not set is dropped.
struct EventChannels {
    DECLARE_RECORD(EventChannels);

    // Both have the same payload type, so only the channel tells primary from secondary ammo.
    std::shared_ptr<GameEvents::Events::AmmoSpentEvent> PrimaryAmmoSpentEvent, SecondaryAmmoSpentEvent;
    // Entering a mission and its three ways of ending share one type; which channel is raised is
    // what tells the outcome.
    std::shared_ptr<GameEvents::Events::InMissionEvent> MissionExitUnfinishedEvent, MissionExitFinishedFailedEvent,
        MissionExitFinishedSucceeded, MissionEnterEvent;
    // The type is written with its namespace because the member has the same name and hides it
    // inside this record.
    std::shared_ptr<GameEvents::Events::PowerUpSpentEvent> PowerUpSpentEvent;
    std::shared_ptr<GameEvents::Events::PowerUpUseEvent> PowerUpUseEvent;
    // These carry no data: being raised is the whole message.
    std::shared_ptr<GameEvents::Events::VoidEvent> LoginEvent, TutorialBeginEvent, BeginBeachTutorial,
        CompletedBeachTutorial, BeginBridgeTutorial, CompletedBridgeTutorial, BeginMainMenuTutorial_1,
        CompletedMainMenuTutorial_1, BeginMainMenuTutorial_2, CompletedMainMenuTutorial_2, SkipBeachTutorialCombat,
        SkipBeachTutorialCutscene, SkipMainMenuTutorial, SkipBridgeTutorial, TutorialCompleteEvent, AppLaunchedEvent,
        LoadedScreenSuccessEvent, LoadingScreenEvent;
    // Each of these carries a single string.
    std::shared_ptr<GameEvents::Events::StringEvent> SignupEvent, MainMenuDirectionsEvent, ArmoryMenuDirectionsEvent,
        ArmoryDirectionsEvent, ShopDirections, WeaponTestEvent, InitUserKeyEvent, IOSNotificationStatus, AdReward,
        AdRewarded, AdClicked, SessionStart;
    std::shared_ptr<GameEvents::Events::ScreenViewEvent> ScreenViewEvent;
    std::shared_ptr<GameEvents::Events::LevelUpEvent> LevelUpEvent;
    std::shared_ptr<GameEvents::Events::XpEarnedEvent> XpEarnedEvent;
    std::shared_ptr<GameEvents::Events::EnergyEvent> EnergyEvent;
    std::shared_ptr<GameEvents::Events::SpendVirtualCurrencyEvent> SpendVirtualCurrencyEvent;
    std::shared_ptr<GameEvents::Events::EarnVirtualCurrencyEvent> EarnVirtualCurrencyEvent;
    std::shared_ptr<GameEvents::Events::EnemyKillEvent> EnemyKillEvent;
    std::shared_ptr<GameEvents::Events::PlayerAccuracyEvent> PlayerAccuracyEvent;
    std::shared_ptr<GameEvents::Events::NetworkChangeEvent> NetworkChangeEvent;
    std::shared_ptr<GameEvents::Events::UnlockAchivementEvent> unlockAchivementEvent;
    std::shared_ptr<GameEvents::Events::SelectContentEvent> selectContentEvent;
    std::shared_ptr<GameEvents::Events::PostScoreEvent> postScoreEvent;
    std::shared_ptr<GameEvents::Events::ObjectiveCollectionEvent> ObjectiveCollectionEvent;
    std::shared_ptr<GameEvents::Events::NotificationEvent> NotificationEvent;
};

}  // namespace Managers
