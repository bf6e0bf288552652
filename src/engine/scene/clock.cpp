/*
 * Advances scaled, unscaled and wall-clock time once a frame, and runs the calls that wait on
 * wall-clock time or were posted for the main thread. BeginFrame has to come before RunDueCalls:
 * it moves the posted calls into the timer list, which RunDueCalls then works through. Only the
 * posted queue has a lock, so everything else here belongs to the main thread.
 */
#include "engine/scene/clock.h"

#include <mutex>

#include "engine/base/maths.h"
#include "engine/base/per_run.h"
#include "engine/scene/fault.h"
#include "engine/scene/frame_clock.h"

namespace {
PerRun<FrameClock> frameClock;

using PostedCalls = std::vector<std::pair<Owner, std::function<void()>>>;
std::mutex postedMutex;
PostedCalls posted;

PostedCalls TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}
}  // namespace

FrameClock& FrameClock::Instance() { return *frameClock; }

// The queue is a plain global that outlives the run, so calls left in it would reach the next
// run's clock.
FrameClock::~FrameClock() { TakePosted(); }

// At scale 0.5 a frame of 2 s adds 2 to realNow, a third to unscaledNow and a sixth to now.
void FrameClock::BeginFrame(double realSeconds) {
    const double counted = Clamp<double>(realSeconds, 0, Time::LongestFrame);
    ++frame;
    realNow += realSeconds;
    unscaledNow += counted;
    now += counted * scale;
    unscaledDelta = static_cast<float>(counted);
    delta = static_cast<float>(counted * scale);

    for (auto& [owner, callback] : TakePosted()) {
        // Due 0 sorts these ahead of ordinary timers, and the earlier start frame lets them run in
        // this frame's RunDueCalls.
        timers.push_back(std::make_shared<Timer>(Timer{owner, 0, frame - 1, std::move(callback)}));
    }
}

void FrameClock::RunDueCalls() {
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : timers) {
        // A timer started during this frame waits for the next, even with 0 seconds to go.
        if (timer->startFrame < frame && timer->due <= realNow + Tolerance) due.push_back(timer);
    }
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (const auto& timer : due) {
        // Emptying the owner first makes the timer run only once, even if its callback throws. One
        // that an earlier callback cancelled is already empty and is skipped.
        if (const Owner owner = std::exchange(timer->owner, nullptr)) Guarded(owner, "a timed call", timer->callback);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
}

namespace Time {
float Delta() { return frameClock->inPhysicsStep ? PhysicsStep : frameClock->delta; }
float UnscaledDelta() { return frameClock->unscaledDelta; }
float Now() { return static_cast<float>(frameClock->now); }
float UnscaledNow() { return static_cast<float>(frameClock->unscaledNow); }
float SinceSceneLoad() { return static_cast<float>(frameClock->now - frameClock->sceneLoadedAt); }
double RealNow() { return frameClock->realNow; }
int64_t Frame() { return frameClock->frame; }

float Scale() { return frameClock->scale; }
void SetScale(float scale) { frameClock->scale = Clamp(scale, 0.0f, 100.0f); }
int32_t FrameRateCap() { return frameClock->frameRateCap; }
void SetFrameRateCap(int32_t framesPerSecond) { frameClock->frameRateCap = std::max(framesPerSecond, 0); }
}  // namespace Time

void CallNextFrame(Owner owner, std::function<void()> callback) { CallOnMainThread(owner, std::move(callback)); }

void CallOnMainThread(Owner owner, std::function<void()> callback) {
    const std::scoped_lock lock(postedMutex);
    posted.emplace_back(owner, std::move(callback));
}

void StartTimer(Owner owner, double realSeconds, std::function<void()> callback, CallKey name) {
    frameClock->timers.push_back(std::make_shared<FrameClock::Timer>(FrameClock::Timer{
        owner, Time::RealNow() + std::max(0.0, realSeconds), Time::Frame(), std::move(callback), name}));
}

void CancelTimer(Owner owner, CallKey name) {
    for (const auto& timer : frameClock->timers) {
        if (timer->owner == owner && timer->name == name) timer->owner = nullptr;
    }
}
