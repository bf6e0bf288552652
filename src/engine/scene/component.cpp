/*
 * Passes a component's requests on to the shared services: switching and destruction to Lifecycle,
 * routines to RoutineRunner, delayed calls to DelayedCalls. What the component has waiting is also
 * listed in its `life`, so it can stop or cancel its own work without searching theirs.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"

DEFINE_TYPE(Component) {
    FIELD(enabled);
    OPERATION(SetEnabled);
}

Component::Component() = default;
Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Lifecycle::Instance().FollowSwitch(*this);
}

void Component::Destroy() { Lifecycle::Instance().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return hostNode->IsActive() ? RoutineRunner::Instance().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : life.routines) routine.Stop();
    life.routines.clear();
}

void Component::CallAfter(float seconds, std::function<void()> callback, CallKey name) {
    DelayedCalls::Instance().Add(*this, seconds, std::nullopt, std::move(callback), name);
}

void Component::CallEvery(float firstDelay, float interval, std::function<void()> callback, CallKey name) {
    // An interval of 0 is still a repeat, once a frame; it is the missing interval in CallAfter
    // that makes a call run once.
    DelayedCalls::Instance().Add(*this, firstDelay, std::max(0.0f, interval), std::move(callback), name);
}

void Component::CancelCall(CallKey key) {
    for (const auto& call : life.calls) {
        // The entry is shared with DelayedCalls, which skips it once the owner is empty and drops
        // it at the next RunDue.
        if (call->key == key) call->owner = nullptr;
    }
}

void Component::CancelAllCalls() {
    for (const auto& call : life.calls) call->owner = nullptr;
}

bool Component::IsCallPending(CallKey key) const {
    return std::ranges::any_of(life.calls, [key](const auto& call) { return call->owner && call->key == key; });
}
