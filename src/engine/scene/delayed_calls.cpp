/*
 * Keeps the delayed calls of all components in one list and runs those that are due in scaled
 * time. Each entry is shared with its component's own list, so emptying its owner cancels it for
 * both; this list drops such entries at the start of RunDue.
 */
#include "engine/scene/delayed_calls.h"

#include "engine/scene/fault.h"
#include "engine/scene/frame_clock.h"

static PerRun<DelayedCalls> delayedCalls;

DelayedCalls& DelayedCalls::Instance() { return *delayedCalls; }

void DelayedCalls::Add(Component& owner, float delay, std::optional<float> interval, std::function<void()> callback,
                       CallKey key) {
    const double due = FrameClock::Instance().now + std::max(0.0f, delay);
    calls.push_back(std::make_shared<DelayedCall>(DelayedCall{&owner, due, interval, std::move(callback), key}));
    std::erase_if(owner.life.calls, [](const auto& call) { return !call->owner; });
    owner.life.calls.push_back(calls.back());
}

void DelayedCalls::RunDue() {
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
    const double now = FrameClock::Instance().now + FrameClock::Tolerance;
    // Plain pointers hold through the loop, since entries leave `calls` only at the start of
    // RunDue.
    std::vector<DelayedCall*> due;
    for (const auto& call : calls) {
        if (call->due <= now) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::due);

    for (DelayedCall* call : due) {
        const Ref<Component> owner = call->owner;
        if (!owner) continue;
        // Missed repeats are not made up: with an interval of 0.5, a call due at 1.0 but run at
        // 3.2 is next due just after 3.2, not at 1.5.
        if (call->interval) {
            // A repeat that has fallen behind waits for time to move, so it stays quiet during a pause.
            call->due = std::max(call->due + *call->interval, now + FrameClock::Tolerance);
        } else {
            // Done before the callback, so IsCallPending no longer counts this call inside it.
            call->owner = nullptr;
        }
        Guarded(owner, "a delayed call", call->callback);
    }
}
