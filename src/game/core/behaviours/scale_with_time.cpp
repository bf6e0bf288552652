/*
 * Draws a random lifetime, scales the node along the curve over it and asks the pool to take the
 * node back at its end.
 */
#include "game/core/behaviours/scale_with_time.h"

#include "engine/base/random.h"

DEFINE_TYPE(ScaleWithTime) {
    type.Needs<Utilities::PoolObject>();
    FIELD(timeRange);
    FIELD(shrinkCurve);
}

void ScaleWithTime::OnStart() {
    originalScale = Node()->LocalScale();
    ScheduleReturn();
}

void ScaleWithTime::OnPoolSpawn() {
    // A spawn that comes before OnStart is skipped here, since OnStart schedules that first life
    // itself.
    if (originalScale) ScheduleReturn();
}

void ScaleWithTime::ScheduleReturn() {
    time = Random::Range(timeRange.x, timeRange.y);
    Get<Utilities::PoolObject>()->ManuelPoolAfterDelay(time);
}

void ScaleWithTime::OnPhysicsStep() {
    counter += Time::PhysicsStep;
    // After 0.5 of 2 seconds the curve is read at 0.25.
    if (originalScale) Node()->SetLocalScale(*originalScale * shrinkCurve.Evaluate(counter / time));
}

void ScaleWithTime::OnGoToPool() {
    counter = 0;
    if (originalScale) Node()->SetLocalScale(*originalScale);
}
