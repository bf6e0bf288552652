/*
 * After a short first delay, a routine summons waves without end, waiting _coolDown seconds
 * between tries. The wave number picks a phase, which sets the size of the wave, the weights of
 * its soldiers and how much shorter the wait becomes.
 */
#include "game/battle/units/spawning/event_assault_spawner.h"

#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/event_spawn_manager.h"

namespace {

constexpr float FirstWaveDelay = 2;
constexpr float min_wave_cooldown = 5;
constexpr int32_t CrowdedField = 30;

struct AssaultPhase {
    int32_t firstWave, fewest, most;
    float secondsFaster;
};
constexpr std::array<AssaultPhase, 5> Phases{
    {{1, 4, 8, 0}, {3, 6, 10, 0}, {5, 6, 13, 1}, {8, 8, 14, 1}, {11, 10, 17, 1}}};

// Gives the last phase whose firstWave has been reached: wave 2 gives index 0, wave 7 index 2, and
// wave 11 or later index 4.
size_t PhaseOf(int32_t wave) {
    size_t phase = 0;
    while (phase + 1 < Phases.size() && wave >= Phases[phase + 1].firstWave) ++phase;
    return phase;
}

}  // namespace

DEFINE_TYPE(EventRatios) { FIELD(ratio).Main(); }

DEFINE_TYPE(EventAssaultSpawner) {
    FIELD(breakPointAssaultWave);
    FIELD(chanceRatios).Required();
    FIELD(_coolDown);
    OPERATION(StartTroopSummoningRoutine);
}

void EventAssaultSpawner::OnStart() {
    WaveCounter = 1;
    StartTroopSummoningRoutine();
}

Routine EventAssaultSpawner::SummonForEver() {
    co_await Seconds(FirstWaveDelay);
    while (true) {
        SummonTroops();
        co_await Seconds(_coolDown);
    }
}

void EventAssaultSpawner::SummonTroops() {
    // A crowded field skips the turn without touching the wave number or the wait, so the same
    // wave is tried again later.
    if (ShootingTrackerSingleton::Instance()->TotalEnemyCount() >= CrowdedField) return;
    const size_t index = PhaseOf(*WaveCounter);
    const AssaultPhase& phase = Phases[index];
    breakPointAssaultWave.SetSoilderCount(Random::Range(phase.fewest, phase.most + 1));
    // chanceRatios needs an entry for each phase reached, as at throws beyond its end.
    EventSpawnManager::Instance()->soldierChanceRatios = chanceRatios.at(index).ratio;
    // From the default 12, waves 1 to 4 keep the wait, wave 5 makes it 11, and wave 11 reaches the
    // floor of 5.
    _coolDown = std::max(_coolDown - phase.secondsFaster, min_wave_cooldown);
    Managers::LevelManager::Instance()->SummonAssaultWave(breakPointAssaultWave);
    ++*WaveCounter;
}
