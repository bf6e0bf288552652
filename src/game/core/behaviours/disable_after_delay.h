#pragma once

#include "engine/scene/component.h"

/// Switches its node off after a delay, once: it removes itself as it does.
class DisableAfterDelay : public Component {
    DECLARE_TYPE(DisableAfterDelay, Component);

public:
    void DisableAfter(float seconds) { CallAfter(seconds, &DisableAfterDelay::Disable); }
    void Disable();

private:
    void OnStart() override;

    bool workOnStart = false;
    float delay = 0;
};
