/*
 * Registers the wave speed, 0.6 unless set otherwise, with the type system.
 */
#include "game/progression/timed_events/event_mission_manager.h"

DEFINE_TYPE(Managers::EventMissionManager) { FIELD(waveTimeSpeed); }
