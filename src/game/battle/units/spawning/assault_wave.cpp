/*
 * Loads a scene's waves of enemies, adds up how long they take to spawn, and keeps the counts for
 * a running battle. The database is a shared asset, so CopyAssaultWaves hands out waves that can
 * be marked and hurried without changing it. AssaultWavesInGame takes such a list and totals its
 * soldiers at once.
 */
#include "game/battle/units/spawning/assault_wave.h"

#include "engine/scene/clock.h"

namespace {
constexpr float HurriedCoolDown = 3;
}

DEFINE_TYPE(AssaultWave) {
    FIELD(templateName).Named("template");
    FIELD(soilderCount);
    FIELD(coolDownWave);
    FIELD(waterCarrierArrivalDelay);
    // The plain name type means the type's description in this block, so the field is registered
    // by its member pointer.
    type.AddField<&Self::type>("type").Required();
    FIELD(childTypes);
    FIELD(IsSpawned).RunTime();
}

DEFINE_TYPE(AssaultWaveDatabase) { FIELD(AssaultWaves); }

std::shared_ptr<AssaultWaveDatabase> AssaultWaveDatabase::OfScene(std::string_view sceneName) {
    return Assets::Load<AssaultWaveDatabase>(fmt::format("ScriptObjects/{}", sceneName));
}

// A scene without waves of its own is counted with those of MCityBrowning.
std::shared_ptr<AssaultWaveDatabase> AssaultWaveDatabase::ForCounting(std::string_view sceneName) {
    const auto own = OfScene(sceneName);
    return own ? own : OfScene("MCityBrowning");
}

std::vector<AssaultWave> AssaultWaveDatabase::CopyAssaultWaves() const {
    std::vector<AssaultWave> copies = AssaultWaves;
    for (AssaultWave& copy : copies) copy.IsSpawned = false;
    return copies;
}

float AssaultWaveDatabase::LevelSpawnDuration() const {
    float seconds = 0;
    for (const AssaultWave& wave : AssaultWaves) seconds += wave.coolDownWave;
    return seconds;
}

// A water carrier's delay runs alongside the cooldowns, so the longer one counts: cooldowns of 60
// in all with a delay of 90 give 90, and with a delay of 40 they give 60.
float AssaultWaveDatabase::LevelSpawnDuration(std::string_view sceneName) {
    const auto database = ForCounting(sceneName);
    float seconds = database->LevelSpawnDuration();
    for (const AssaultWave& wave : database->AssaultWaves) {
        if (wave.type == AssaultWave::EnemyType::WaterCarrier)
            seconds = std::max(seconds, wave.waterCarrierArrivalDelay);
    }
    return seconds;
}

DEFINE_TYPE(AssaultWavesInGame) {
    FIELD(AssaultWaves);
    FIELD(CurrentWaveCount);
    FIELD(TotalRemainderEnemy);
    FIELD(CurrentRemainderEnemyTotal);
}

AssaultWavesInGame::AssaultWavesInGame(std::vector<AssaultWave> assaultWaves) : AssaultWaves(std::move(assaultWaves)) {
    Init();
}

void AssaultWavesInGame::Init() {
    // The total is held at 0 or above after each wave, not just at the end: counts of 5, -8 and 3
    // give 5, 0 and then 3.
    CurrentWaveCount = TotalRemainderEnemy = 0;
    for (const AssaultWave& wave : AssaultWaves)
        TotalRemainderEnemy = std::max(TotalRemainderEnemy + wave.soilderCount, 0);
    CurrentRemainderEnemyTotal = TotalRemainderEnemy;
}

void AssaultWavesInGame::CoolDownShootTimer() { CurrentCoolDown = std::max(CurrentCoolDown - Time::Delta(), 0.0f); }

// Changes the stored cooldowns of waves still to come; a CurrentCoolDown already running is left
// alone.
void AssaultWavesInGame::CancelCoolDown() {
    for (AssaultWave& wave : AssaultWaves) {
        if (!wave.IsSpawned && wave.IsCoolDown()) wave.coolDownWave = HurriedCoolDown;
    }
}
