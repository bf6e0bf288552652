#pragma once

#include "game/core/singleton.h"

class TargetDummyController;

/// Raises the range's dummies: faster while few are up, slower while many are.
class TargetDummyManager : public AutoCleanupSingleton<TargetDummyManager> {
    DECLARE_TYPE(TargetDummyManager, AutoCleanupSingleton<TargetDummyManager>);

public:
    void StartDummies();
    void StopDummies();
    int32_t ActiveDummyCount() const { return Count(Dummies) - Count(LoweredDummies()); }
    /// Empty when every dummy is up.
    Ref<TargetDummyController> RandomInActiveDummy() const;

    std::vector<Ref<TargetDummyController>> Dummies;

private:
    Routine RaiseDummies();
    float RampedDelay(float delay) const;
    std::vector<Ref<TargetDummyController>> LoweredDummies() const;

    /// Least and most seconds between two raisings.
    Vec2 dummySpawnDelay{1, 2};
    /// The numbers of raised dummies at which the delay shortens and lengthens.
    Vec2 rampLimits{1, 3};
    float rampDelayChange = 0.5f;
    int32_t maxDummyCount = 4;
    /// Drawn for every raising, though a dummy stays up until it falls.
    Vec2 dummyDuration{3, 6};
    RoutineHandle dummyRoutine;
};
