/*
 * Keeps the range supplied with raised dummies during a visit. One routine waits a random delay,
 * adjusted to how many are up, and then raises a random lowered dummy. The dummies add themselves
 * to the shared list.
 */
#include "game/devtools/range/target_dummy_manager.h"

#include "engine/base/random.h"
#include "game/devtools/range/target_dummy_controller.h"

DEFINE_TYPE(TargetDummyManager) {
    FIELD(dummySpawnDelay);
    FIELD(rampLimits);
    FIELD(rampDelayChange);
    FIELD(maxDummyCount);
    FIELD(dummyDuration);
}

void TargetDummyManager::StartDummies() {
    // Ends an earlier loop first, so two never raise dummies side by side.
    dummyRoutine.Stop();
    dummyRoutine = StartRoutine(RaiseDummies());
}

void TargetDummyManager::StopDummies() {
    dummyRoutine.Stop();
    for (const auto& dummy : Dummies) dummy->DeactivateDummy();
}

Routine TargetDummyManager::RaiseDummies() {
    while (true) {
        const float delay = Random::Range(dummySpawnDelay.x, dummySpawnDelay.y);
        const bool full = ActiveDummyCount() >= maxDummyCount;
        if (full) co_await Until([this] { return ActiveDummyCount() < maxDummyCount; });
        // After a wait for a free place the plain delay is used, without the ramp.
        co_await Seconds(full ? delay : RampedDelay(delay));
        if (const auto dummy = RandomInActiveDummy()) {
            dummy->ActivateDummy(Random::Range(dummyDuration.x, dummyDuration.y));
        }
    }
}

// With limits 2 and 5 and a change of 1, a delay of 3 becomes 2 at two raised, stays 3 at four and
// becomes 4 at five.
float TargetDummyManager::RampedDelay(float delay) const {
    const auto raised = static_cast<float>(ActiveDummyCount());
    if (raised >= rampLimits.y) return delay + rampDelayChange;
    return raised <= rampLimits.x ? delay - rampDelayChange : delay;
}

// Gives null when none is lowered, and the loop then skips that turn.
Ref<TargetDummyController> TargetDummyManager::RandomInActiveDummy() const {
    const auto lowered = LoweredDummies();
    return lowered.empty() ? nullptr : Random::Pick(lowered);
}

std::vector<Ref<TargetDummyController>> TargetDummyManager::LoweredDummies() const {
    // A copy, so the erasing leaves the full list alone.
    auto lowered = Dummies;
    std::erase_if(lowered, [](const auto& dummy) { return dummy->IsActive; });
    return lowered;
}
