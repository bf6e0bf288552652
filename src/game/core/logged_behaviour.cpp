/*
 * Prefixes log lines with the component's type name and drops them while its debug field is false.
 */
#include "game/core/logged_behaviour.h"

DEFINE_TYPE(LoggedBehaviour) { FIELD(debug); }

void LoggedBehaviour::Log(std::string_view msg) const {
    if (debug) Log::Info("[{}]: {}", GetType().name, msg);
}

void LoggedBehaviour::LogWarning(std::string_view msg) const {
    if (debug) Log::Warning("[{}]: {}", GetType().name, msg);
}
