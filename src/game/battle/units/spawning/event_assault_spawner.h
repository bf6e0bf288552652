#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/spawning/assault_wave.h"

/// Weights over the event spawn manager's templates.
struct EventRatios {
    DECLARE_RECORD(EventRatios);

    std::vector<int32_t> ratio;
};

/// Sends ever larger waves of event soldiers, ever faster.
class EventAssaultSpawner : public Component {
    DECLARE_TYPE(EventAssaultSpawner, Component);

public:
    /// The number of the next wave.
    static inline PerRun<int32_t> WaveCounter;

    void StartTroopSummoningRoutine() { StartRoutine(SummonForEver()); }
    void SummonTroops();

private:
    void OnStart() override;
    Routine SummonForEver();

    AssaultWave breakPointAssaultWave;
    std::vector<EventRatios> chanceRatios;
    float _coolDown = 12;
};
