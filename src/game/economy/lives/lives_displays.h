#pragma once

#include "engine/scene/component.h"

namespace Quorvane::Common::TimeBasedLifeSystem::Display {

/// Writes the time until the next life into the text on its node.
class TimeToNextLifeTextDisplay : public Component {
    DECLARE_TYPE(TimeToNextLifeTextDisplay, Component);

    void OnCreate() override;
    void OnEnable() override;

    bool IsFirstRun = true;
};

/// Writes the number of lives into the text on its node.
class LivesNumberTextDisplay : public Component {
    DECLARE_TYPE(LivesNumberTextDisplay, Component);

    void OnCreate() override;
};

}  // namespace Quorvane::Common::TimeBasedLifeSystem::Display
