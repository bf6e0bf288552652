/*
 * Gives the allied guns their shot timer, their pooled rounds with random stray, and a random wait
 * in whole seconds.
 */
#include "game/battle/units/allies/guns/gunnery.h"

#include "engine/base/random.h"
#include "game/core/pools/object_pooler.h"

namespace Gunnery {

bool FiringClock::Tick(float shotsPerSecond) {
    _timeCounter += Time::Delta();
    if (_timeCounter <= 1 / shotsPerSecond) return false;
    // The surplus is dropped: at 10 shots a second and frames of 0.03 s, a shot comes on the
    // fourth frame, after 0.12 s.
    _timeCounter = 0;
    return true;
}

Ref<SceneNode> Fire(const Template& round, Vec3 muzzle, Vec3 direction, Vec2 xAngleSpread, Vec2 yAngleSpread) {
    const Vec3 stray{-Random::Range(xAngleSpread.x, xAngleSpread.y), -Random::Range(yAngleSpread.x, yAngleSpread.y), 0};
    return Utilities::ObjectPooler::Instance()->Spawn(round, muzzle,
                                                      Rotation::Look(direction) * Rotation::Euler(stray));
}

// The integer draw leaves out its upper bound, hence the + 1: (2, 3) yields 2 or 3.
float WholeSeconds(int32_t least, int32_t most) { return static_cast<float>(Random::Range(least, most + 1)); }

}  // namespace Gunnery
