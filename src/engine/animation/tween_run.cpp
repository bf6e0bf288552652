/*
 * Moves the running tweens on, each in the phase that its clock belongs to. Advance turns elapsed
 * time into a place within the current pass, GoForward or GoBack hands that to the steps in reach,
 * and Show applies a step's eased progress between 0 and 1. Callbacks may end the tween or its
 * owner on the way, so liveness is asked again before each step.
 */
#include "engine/animation/tween_run.h"

#include "engine/scene/fault.h"
#include "engine/scene/phase.h"

namespace {

/// Tweens have the last word over the clips of the same frame.
constexpr int AfterAnimators = 10;

PerRun<std::vector<std::shared_ptr<TweenRun>>> runs;

void AdvanceAll(TweenRun::Clock clock, float seconds, const std::vector<std::shared_ptr<TweenRun>>& started) {
    for (const auto& run : started)
        if (run->clock == clock) Guarded("tween", [&] { run->Advance(seconds); });
}

}  // namespace

std::shared_ptr<TweenRun> TweenRun::Start(Owner owner) {
    auto run = runs->emplace_back(std::make_shared<TweenRun>());
    run->owners.push_back(owner);
    return run;
}

std::vector<std::shared_ptr<TweenRun>> TweenRun::All() {
    std::erase_if(*runs, [](const auto& run) { return !run->IsAlive(); });
    return *runs;
}

bool TweenRun::IsAlive() const {
    return !ended && std::ranges::all_of(owners, [](Owner owner) { return static_cast<bool>(owner); });
}

bool TweenRun::Changes(Owner target) const {
    return owners.front() == target || std::ranges::count(steps, target, &TweenStep::target) > 0;
}

void TweenRun::Add(TweenStep step) {
    step.seconds = step.seconds > 0 ? step.seconds : 0;
    duration = std::max(duration, step.start + step.seconds);
    steps.push_back(std::move(step));
}

void TweenRun::Advance(float seconds) {
    elapsed += seconds;
    while (IsAlive() && elapsed - delay >= duration) {
        // The delay stays in `elapsed`, so it is waited for only once: with delay 1 and duration
        // 2, 3.5 becomes 1.5, which is 0.5 into the next pass.
        elapsed -= duration;
        EndPass();
        // A pass without length takes no time off, so an endless one would never leave this loop.
        if (duration <= 0) return;
    }
    const float time = elapsed - delay;
    if (time < 0) return;
    IsReturning() ? GoBack(duration - time) : GoForward(time);
}

void TweenRun::Complete() {
    // An endless tween ends with its current pass: in pass 3 the limit becomes 4, which EndPass
    // then reaches.
    if (passes < 0) passes = pass + 1;
    while (IsAlive()) EndPass();
}

void TweenRun::EndPass() {
    IsReturning() ? GoBack(0) : GoForward(duration);
    if (!IsAlive()) return;
    if (++pass < passes || passes < 0) {
        // Back at 0, the steps can reach 1 and run their callbacks again.
        if (!yoYo) GoBack(0);
        return;
    }
    // Set first, so that onComplete finds the tween finished and cannot complete it again.
    ended = true;
    if (onComplete) onComplete();
}

void TweenRun::GoForward(float time) {
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        TweenStep& step = steps[i];
        if (time >= step.start) Show(step, time >= step.start + step.seconds ? 1 : (time - step.start) / step.seconds);
    }
}

void TweenRun::GoBack(float time) {
    for (size_t i = steps.size(); i-- > 0 && IsAlive();) {
        TweenStep& step = steps[i];
        if (time <= step.start + step.seconds) Show(step, time <= step.start ? 0 : (time - step.start) / step.seconds);
    }
}

void TweenRun::Show(TweenStep& step, float progress) {
    // Unchanged progress stops here, so a finished step is not written again and its callback runs
    // once per arrival at 1.
    if (std::exchange(step.progress, progress) == progress || !step.target) return;
    if (step.callback && progress == 1) step.callback();
    if (!step.begin || step.superseded) return;
    if (!step.apply) {
        Claim(step);
        step.apply = step.begin();
    }
    step.apply(Eased(step.ease, progress));
}

void TweenRun::Claim(const TweenStep& step) const {
    if (step.claim.empty()) return;
    for (const auto& run : *runs) {
        // Steps of the same run are left alone, so a sequence can change one property several
        // times.
        if (run.get() == this) continue;
        for (TweenStep& other : run->steps)
            if (other.apply && other.target == step.target && other.claim == step.claim) other.superseded = true;
    }
}

ON_PHASE(Animation, AfterAnimators) {
    const auto started = TweenRun::All();
    AdvanceAll(TweenRun::Clock::Scaled, Time::Delta(), started);
    AdvanceAll(TweenRun::Clock::Unscaled, Time::UnscaledDelta(), started);
}

ON_PHASE(Physics) { AdvanceAll(TweenRun::Clock::PhysicsSteps, Time::PhysicsStep, TweenRun::All()); }
