#include <benchmark/benchmark.h>

#include <iostream>

#include "apps/common/folders.h"
#include "apps/playtest/playtest.h"
#include "engine/base/random.h"
#include "engine/data/content_files.h"
#include "engine/data/yaml.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {

constexpr int32_t FramesPerSecond = 60;
constexpr int32_t Frames = 600;
constexpr int32_t RaysPerFrame = 30;
/// By then the first have reached their points, and the last are still on their way.
constexpr double SecondsBefore = 10;

constexpr std::string_view Field = R"(
- {use: battle/Rig, with: {goal: Survive, time: 1000, health: 100000000}}
- {name: Ground, position: [0, -1, 50], BoxCollider: {size: [150, 2, 150]}}
- {use: battle/SpawnPoints, with: {x: 0, z: 100, points: 100, spacing: 1.3}}
- {use: battle/Entrance, with: {z: 120}}
- {use: battle/Line, each: [30, 40, 50, 60, 70, 80, 90], with: {z: $item, regions: 11, spacing: 12, kind: [Backline, Frontline]}}
- {use: battle/AllyLine}
)";

void MakeEveryoneImmune() {
    for (const Ref<Damageable>& unit : Scenes::FindAll<Damageable>()) unit->BecomeImmune(Damageable::UntilEnded);
}

/// A function of its own, so that a profiler can count the timed frames apart from the battle's start.
[[gnu::noinline]] void TimedFrame(Playtest& play, RandomStream& random) {
    play.Step();
    for (int32_t ray = 0; ray < RaysPerFrame; ++ray) {
        const Vec3 direction{random.Range(-0.6f, 0.6f), -0.04f, 1};
        benchmark::DoNotOptimize(Physics::Raycast({0, 4.5f, 3}, direction.Normalized(), 200));
    }
}

/// Whole frames of the game, undrawn, while that many soldiers fight; it should cost at most three times BareCrowd.
void Battle(benchmark::State& state) {
    const TemporaryFolder data;
    Playtest play(
        {.contentFolders = {ShippedContentFolder()}, .dataFolder = data.Path(), .serverAddress = {}, .firstScene = {}},
        FramesPerSecond, std::cerr);
    play.Run("veteran");
    ContentFiles::Add("scenes/Melee", ReadYaml(Field));
    ContentFiles::Add(
        "ScriptObjects/Melee",
        ReadYaml(fmt::format(
            "{{is: AssaultWaveDatabase, AssaultWaves: [{{type: RandomTroop, soilderCount: {}, coolDownWave: 1}}]}}",
            state.range(0))));
    play.Run("open Melee");
    const auto enemies = [] { return ShootingTrackerSingleton::Instance()->TotalEnemyCount(); };
    for (double waited = 0; waited < SecondsBefore || enemies() < state.range(0); waited += 0.5) {
        play.Wait(0.5);
        MakeEveryoneImmune();
    }

    RandomStream random{1};
    for ([[maybe_unused]] auto frame : state) TimedFrame(play, random);
    state.counters["soldiers"] = enemies();
}

}  // namespace

BENCHMARK(Battle)->Arg(50)->Arg(200)->Arg(800)->Iterations(Frames)->Unit(benchmark::kMillisecond);
