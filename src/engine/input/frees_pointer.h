#pragma once

#include "engine/scene/component.h"

/// Suspends the cursor lock for as long as its panel, popup or hint waits for a click.
class FreesPointer : public Component {
    DECLARE_TYPE(FreesPointer, Component);

public:
    static bool AnyIsRunning() { return *running > 0; }

private:
    void OnEnable() override { ++*running; }
    void OnDisable() override { --*running; }

    static inline PerRun<int32_t> running;
};
