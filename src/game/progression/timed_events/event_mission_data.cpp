/*
 * Registers the saved event record's five fields by name with the type system.
 */
#include "game/progression/timed_events/event_mission_data.h"

DEFINE_TYPE(EventMissionData) {
    FIELD(LastCheckDateTime);
    FIELD(CurrentEventEnergy);
    FIELD(EventXP);
    FIELD(OverflowEnergy);
    FIELD(CurrentEventName);
}
