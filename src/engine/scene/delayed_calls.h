#pragma once

#include "engine/scene/component.h"

/// A call that waits in scaled time; it is over once its owner is empty.
struct DelayedCall {
    Ref<Component> owner;
    double due;
    std::optional<float> interval;
    std::function<void()> callback;
    CallKey key;
};

/// Runs the components' delayed and repeating calls, earliest first.
class DelayedCalls {
public:
    static DelayedCalls& Instance();

    void Add(Component& owner, float delay, std::optional<float> interval, std::function<void()> callback, CallKey key);
    /// A call that is added meanwhile waits for the next frame.
    void RunDue();

private:
    std::vector<std::shared_ptr<DelayedCall>> calls;
};
