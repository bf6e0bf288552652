#pragma once

#include <map>
#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"

/// Data messages that the backend keeps for this device's token.
namespace platform::Push {
using Message = std::map<std::string, std::string>;

/// Raises TokenReceived in the next frame, and from then on fetches messages every few seconds.
void Start();

inline PerRun<Event<std::string>> TokenReceived;
inline PerRun<Event<Message>> MessageReceived;
}  // namespace platform::Push
