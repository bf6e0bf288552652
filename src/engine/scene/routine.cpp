/*
 * Gives routines their awaitable side. A Routine owns its coroutine frame and resumes its caller
 * when done, a Wait describes a delay that RoutineRunner keeps, and a RoutineHandle watches a
 * routine without owning it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/routine_runner.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame passes to `other`, whose destructor frees it.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    // Returning the frame runs the inner routine at once.
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) { RoutineRunner::Instance().Suspend(*this, waiting); }

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Seconds(float scaledSeconds) { return {Wait::Kind::Scaled, scaledSeconds}; }
Wait RealSeconds(float realSeconds) { return {Wait::Kind::Real, realSeconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }

Wait Cadence::Seconds(float scaledSeconds) {
    return Beat(Wait::Kind::Scaled, FrameClock::Instance().now, FrameClock::Instance().delta, scaledSeconds);
}

Wait Cadence::RealSeconds(float realSeconds) {
    return Beat(Wait::Kind::Real, Time::RealNow(), Time::UnscaledDelta(), realSeconds);
}

Wait Cadence::Beat(Wait::Kind kind, double now, double frameLength, double seconds) {
    constexpr double ShortestBeat = 1e-4;
    // Negated so that NaN also takes this path.
    if (!(seconds >= ShortestBeat)) return NextFrame();
    // Only the part of this frame that the last wait overran is owed; a longer gap was a pause in the loop.
    if (due < 0 || due < now - frameLength - FrameClock::Tolerance) due = now;
    // With a beat of 0.04 and frames of 0.1, a loop begun at 1.0 waits for 1.04. Resumed at 1.1,
    // it goes straight through 1.08, then waits 0.02 for 1.12.
    due += seconds;
    return {due <= now + FrameClock::Tolerance ? Wait::Kind::None : kind, due - now};
}

RoutineHandle::operator bool() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    // Only a flag; the frame lives until the runner sweeps.
    if (const auto routine = running.lock()) routine->ended = true;
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle; });
}
