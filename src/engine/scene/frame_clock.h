#pragma once

#include "engine/scene/clock.h"

/// The state behind clock.h, which the application advances.
class FrameClock {
public:
    /// A wait that falls short by less than this is over; sums of floats are seldom exact.
    static constexpr double Tolerance = 1e-5;

    static FrameClock& Instance();
    ~FrameClock();

    void BeginFrame(double realSeconds);
    /// Runs what was put off until this frame, then the timers that are due.
    void RunDueCalls();

    int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    int32_t frameRateCap = 0;
    bool inPhysicsStep = false;

    struct Timer {
        Owner owner;
        double due;
        int64_t startFrame;
        std::function<void()> callback;
        CallKey name;
    };
    std::vector<std::shared_ptr<Timer>> timers;
};
