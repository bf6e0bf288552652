/*
 * Plain data records that carry one game event each from the code that raises it to whoever
 * listens on its channel. They hold no logic, so a sender fills the fields and a listener reads
 * them. Each field has a starting value (zero, an empty string or Wifi), so one that a sender
 * forgets looks like a real value and not like a missing one.
 */
#pragma once

#include <string>

#include "engine/data/object.h"

namespace GameEvents {

/// The payload of a channel that carries nothing.
struct Void {};

}  // namespace GameEvents

/// The payloads of the event channels: what happened, as analytics wants to hear it.
namespace GameEvents::EventModels {

// Wifi comes first and so has the value 0: a zero-initialised ConnectionType reads as Wifi, not as
// None.
enum class ConnectionType { Wifi, Carrier, None };

struct AmmoSpentEventModel {
    DECLARE_RECORD(AmmoSpentEventModel);

    std::string missionCode;
    int32_t ammoSpent = 0;
    int32_t success = 0;
};

// The amount is a double here but an int32_t in SpendVirtualCurrencyEventModel, so 2.5 can be
// earned as it is, while copying it into the other record would leave 2.
struct EarnVirtualCurrencyEventModel {
    DECLARE_RECORD(EarnVirtualCurrencyEventModel);

    std::string virtualCurrencyName;
    double value = 0;
    std::string source;
    std::string currentState;
};

// One record carries a separate count for each enemy type and no total; a listener that wants one
// has to add the counts up.
struct EnemyKillEventModel {
    DECLARE_RECORD(EnemyKillEventModel);

    int32_t time = 0;
    int32_t rifleman = 0;
    int32_t sniper = 0;
    int32_t grenadier = 0;
    int32_t rocketeer = 0;
    int32_t flamethrower = 0;
    int32_t tank = 0;
    int32_t truck = 0;
    int32_t watercarrier = 0;
    int32_t success = 0;
};

struct EnergyEventModel {
    DECLARE_RECORD(EnergyEventModel);

    int32_t amount = 0;
};

struct InMissionEventModel {
    DECLARE_RECORD(InMissionEventModel);

    std::string missionCode;
    int32_t elapsedTime = 0;
};

struct LevelUpEventModel {
    DECLARE_RECORD(LevelUpEventModel);

    int32_t level = 0;
    int32_t experience = 0;
};

// Set both ends: a default record says Wifi to Wifi, which reads as no change at all.
struct NetworkChangeEventModel {
    DECLARE_RECORD(NetworkChangeEventModel);

    ConnectionType previousType = ConnectionType::Wifi;
    ConnectionType networkType = ConnectionType::Wifi;
};

struct NotificationEventModel {
    DECLARE_RECORD(NotificationEventModel);

    std::string deviceOS;
    std::string notificationContent;
    // Text, unlike the integer elapsedTime of InMissionEventModel, so the sender chooses the
    // format and the unit.
    std::string interactionTimeGap;
};

struct ObjectiveCollectionEventModel {
    DECLARE_RECORD(ObjectiveCollectionEventModel);

    std::string CollectionType;
    int32_t collectionAmount = 0;
};

struct PlayerAccuracyEventModel {
    DECLARE_RECORD(PlayerAccuracyEventModel);

    std::string missionCode;
    float accuracy = 0;
};

struct PostScoreEventModel {
    DECLARE_RECORD(PostScoreEventModel);

    int32_t score = 0;
    int32_t level = 0;
    std::string character;
};

struct PowerUpSpentEventModel {
    DECLARE_RECORD(PowerUpSpentEventModel);

    std::string missionCode;
    std::string powerUpId;
    int32_t amount = 0;
    int32_t success = 0;
};

struct PowerUpUseEventModel {
    DECLARE_RECORD(PowerUpUseEventModel);

    std::string missionCode;
    std::string powerUpId;
};

struct ScreenViewEventModel {
    DECLARE_RECORD(ScreenViewEventModel);

    std::string screenName;
    std::string screenTab;
};

struct SelectContentEventModel {
    DECLARE_RECORD(SelectContentEventModel);

    std::string content_type;
    std::string item_id;
};

struct SpendVirtualCurrencyEventModel {
    DECLARE_RECORD(SpendVirtualCurrencyEventModel);

    std::string iteamName;
    std::string virtualCurrencyName;
    int32_t value = 0;
    std::string currentState;
};

struct StartMissionEventModal {
    DECLARE_RECORD(StartMissionEventModal);

    std::string missionCode;
};

struct UnlockAchivementModel {
    DECLARE_RECORD(UnlockAchivementModel);

    std::string achivment_id;
};

struct XpEarnedEventModel {
    DECLARE_RECORD(XpEarnedEventModel);

    int32_t amount = 0;
    std::string missionCode;
    int32_t success = 0;
};

}  // namespace GameEvents::EventModels
