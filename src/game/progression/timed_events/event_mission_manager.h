#pragma once

#include "game/core/singleton.h"

namespace Managers {

/// Marks a battle as an event's, whose waves come faster.
class EventMissionManager : public AutoCleanupSingleton<EventMissionManager> {
    DECLARE_TYPE(EventMissionManager, AutoCleanupSingleton<EventMissionManager>);

public:
    float WaveTimeSpeed() const { return waveTimeSpeed; }

private:
    float waveTimeSpeed = 0.6f;
};

}  // namespace Managers
