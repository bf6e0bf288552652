#pragma once

#include "engine/scene/component.h"

/// What the allied guns have in common.
namespace Gunnery {

inline constexpr float SecondsBetweenSearches = 2;

/// Counts the time between shots.
class FiringClock {
public:
    /// Adds this frame, and says whether a shot is due.
    bool Tick(float shotsPerSecond);

private:
    float _timeCounter = 0;
};

/// Takes a round from its pool and points it along `direction`, off by a draw from each spread in degrees.
Ref<SceneNode> Fire(const Template& round, Vec3 muzzle, Vec3 direction, Vec2 xAngleSpread, Vec2 yAngleSpread);
/// A whole number of seconds, both bounds included.
float WholeSeconds(int32_t least, int32_t most);

}  // namespace Gunnery
