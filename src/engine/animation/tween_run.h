#pragma once

#include <deque>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

/// One change, or one callback, at its place in a tween's time.
struct TweenStep {
    using Apply = std::function<void(float eased)>;

    Owner target;
    /// The property that it keeps to itself; empty for a change that adds to others.
    std::string claim;
    float start = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    /// Reads the starting value, when the step is first reached.
    std::function<Apply()> begin;
    std::function<void()> callback;

    Apply apply;
    float progress = 0;
    bool superseded = false;
};

/// What a Tween is a handle to.
struct TweenRun {
    enum class Clock { Scaled, Unscaled, PhysicsSteps };

    static std::shared_ptr<TweenRun> Start(Owner owner);
    /// A copy, so that callbacks may start and end others.
    static std::vector<std::shared_ptr<TweenRun>> All();

    bool IsAlive() const;
    bool Changes(Owner target) const;
    void Add(TweenStep step);
    void Advance(float seconds);
    void Complete();

    std::vector<Owner> owners;
    std::deque<TweenStep> steps;
    float duration = 0;
    float lastAppendedAt = 0;
    float delay = 0;
    int32_t passes = 1;
    bool yoYo = false;
    Clock clock = Clock::Scaled;
    std::function<void()> onComplete;
    bool ended = false;

private:
    bool IsReturning() const { return yoYo && pass % 2 == 1; }
    void EndPass();
    void GoForward(float time);
    void GoBack(float time);
    void Show(TweenStep& step, float progress);
    void Claim(const TweenStep& step) const;

    int32_t pass = 0;
    float elapsed = 0;
};
