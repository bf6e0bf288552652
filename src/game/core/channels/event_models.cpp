/*
 * Lists the fields of the payloads that the game event channels carry, one definition for each
 * model. The models hold data for listeners to read, and nothing here computes or checks a value.
 * The void, integer and string channels carry plain types and so have no entry.
 */
#include "game/core/channels/event_models.h"

#include "engine/data/type.h"

namespace GameEvents::EventModels {

DEFINE_TYPE(AmmoSpentEventModel) {
    FIELD(missionCode);
    FIELD(ammoSpent);
    FIELD(success);
}

// Differs from the spending model in one field: this one has source where that one has iteamName.
DEFINE_TYPE(EarnVirtualCurrencyEventModel) {
    FIELD(virtualCurrencyName);
    FIELD(value);
    FIELD(source);
    FIELD(currentState);
}

// Each enemy kind has its own field, so a new kind needs a member in the struct and a line here.
DEFINE_TYPE(EnemyKillEventModel) {
    FIELD(time);
    FIELD(rifleman);
    FIELD(sniper);
    FIELD(grenadier);
    FIELD(rocketeer);
    FIELD(flamethrower);
    FIELD(tank);
    FIELD(truck);
    FIELD(watercarrier);
    FIELD(success);
}

DEFINE_TYPE(EnergyEventModel) { FIELD(amount); }

DEFINE_TYPE(InMissionEventModel) {
    FIELD(missionCode);
    FIELD(elapsedTime);
}

DEFINE_TYPE(LevelUpEventModel) {
    FIELD(level);
    FIELD(experience);
}

DEFINE_TYPE(NetworkChangeEventModel) {
    FIELD(previousType);
    FIELD(networkType);
}

DEFINE_TYPE(NotificationEventModel) {
    FIELD(deviceOS);
    FIELD(notificationContent);
    FIELD(interactionTimeGap);
}

// CollectionType starts with a capital, unlike the field beside it, and must be written that way
// wherever the member is used.
DEFINE_TYPE(ObjectiveCollectionEventModel) {
    FIELD(CollectionType);
    FIELD(collectionAmount);
}

DEFINE_TYPE(PlayerAccuracyEventModel) {
    FIELD(missionCode);
    FIELD(accuracy);
}

DEFINE_TYPE(PostScoreEventModel) {
    FIELD(score);
    FIELD(level);
    FIELD(character);
}

DEFINE_TYPE(PowerUpSpentEventModel) {
    FIELD(missionCode);
    FIELD(powerUpId);
    FIELD(amount);
    FIELD(success);
}

DEFINE_TYPE(PowerUpUseEventModel) {
    FIELD(missionCode);
    FIELD(powerUpId);
}

DEFINE_TYPE(ScreenViewEventModel) {
    FIELD(screenName);
    FIELD(screenTab);
}

DEFINE_TYPE(SelectContentEventModel) {
    FIELD(content_type);
    FIELD(item_id);
}

DEFINE_TYPE(SpendVirtualCurrencyEventModel) {
    FIELD(iteamName);
    FIELD(virtualCurrencyName);
    FIELD(value);
    FIELD(currentState);
}

// The StartMissionEvent channel names this type as its payload, with the ending Modal where the
// others have Model.
DEFINE_TYPE(StartMissionEventModal) { FIELD(missionCode); }

DEFINE_TYPE(UnlockAchivementModel) { FIELD(achivment_id); }

DEFINE_TYPE(XpEarnedEventModel) {
    FIELD(amount);
    FIELD(missionCode);
    FIELD(success);
}

}  // namespace GameEvents::EventModels
