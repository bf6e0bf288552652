#pragma once

#include "game/core/singleton.h"

class Timeline;
class TutorialDeathController;
class VirtualCamera;
class WaterCarrierController;

/// Runs the opening battle on the beach, and lets the player skip its cut-scene or its whole fight.
class BeachTutorialController : public AutoCleanupSingleton<BeachTutorialController> {
    DECLARE_TYPE(BeachTutorialController, AutoCleanupSingleton<BeachTutorialController>);

public:
    void SkipEntranceCinematic();
    void SetRemainingTime();
    void SkipBeachFight();

    /// The boats add themselves.
    std::vector<Ref<WaterCarrierController>> carriers;
    /// Seconds since the scene started, in game time.
    float time = 0;

private:
    void OnCreate() override;
    void OnFrame() override { time += Time::Delta(); }

    int32_t cinematicDuration = 24;
    Ref<TutorialDeathController> ttdc;
    Ref<Timeline> pd;
    Ref<VirtualCamera> mainCamera;
};
