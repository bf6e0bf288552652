#pragma once

#include "engine/scene/component.h"

/// The base of the movers: a target, and pauses that are counted.
class PausableMover : public Component {
    DECLARE_TYPE(PausableMover, Component);

public:
    void ChangeTarget(Vec3 point) { target = point; }
    void StopMovement() { ++_paused; }
    void StartMovement() { --_paused; }
    void PauseMovement(float time);
    void UnPause() { --_paused; }
    void ResetPause();

    Vec3 target;

protected:
    PausableMover() = default;
    /// One start too many stops the mover just as a pause does.
    bool IsPaused() const { return _paused != 0; }

private:
    int32_t _paused = 0;
};

/// Moves its node straight towards a target.
class RouteMovementModule : public PausableMover {
    DECLARE_TYPE(RouteMovementModule, PausableMover);

public:
    /// Heads straight down from where it is.
    void Sink(float depth, float speed);

    float MoveSpeed = 1;

private:
    void OnFrame() override;
};
