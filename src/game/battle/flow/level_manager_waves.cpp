/*
 * Plays a level's list of assault waves. `SetAssaultWave` loads the list and must come first; each
 * `ControlAssaultWave` call then walks it in order, launches what is due and stops at the first
 * cooldown still running. `Dispatch` turns a wave's type into spawn calls, taking points from the
 * level's pools or groups, and its result is stored in `IsSpawned` so that later calls pass over
 * finished waves.
 */
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/battle/units/spawning/event_spawn_manager.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/progression/timed_events/event_mission_manager.h"

namespace Managers {
namespace {

using EnemyType = AssaultWave::EnemyType;

constexpr float spawnDurationOfEnemyTroops = 2;
constexpr float AnnouncementSeconds = 1.5f;

bool IsKillLevel() { return GoalSystem::GoalManager::Instance()->GoalTypeOfLevel() == LevelGoalType::KillEnemies; }

void AnnounceWave() {
    InfoBoxInGame::Instance()->CreateInfoBox("Coming New Wave", InfoBoxItem::MessageType::enemyonsight, Color::White,
                                             InfoBoxInGame::InfoBoxPosition::Middle, AnnouncementSeconds);
}

/// Does nothing without a point.
template <class Spawn>
void SendFrom(Ref<SceneNode> point, const Spawn& spawn) {
    if (!point) return;
    // The spawn call may come back with no soldier, in which case there is nobody to send in.
    if (const LevelManager::Soldier soldier = spawn(point)) EnemySpawnPoint::SendIn(soldier, point);
}

LevelManager::Soldier SpawnRandom(Ref<SceneNode> point) { return SpawnManager::Instance()->SpawnRandomEnemy(point); }

LevelManager::Soldier EventSpawnRandom(Ref<SceneNode> point) {
    return EventSpawnManager::Instance()->SpawnRandomEnemy(point);
}

}  // namespace

void LevelManager::SetAssaultWave() {
    auto database = AssaultWaveDatabase::OfScene(Scenes::ActiveName());
    if (database) {
        Log::Info("loaded assaultWave");
        Log::Info("assaultWa4ve name {}", database->AssetName());
    } else {
        // A scene without a database of its own plays the waves of "Mission 0".
        database = AssaultWaveDatabase::OfScene("Mission 0");
    }
    // Play marks these waves as spawned and advances their cooldowns, so the level takes them
    // through `CopyAssaultWaves` instead of working on the database itself.
    assaultWavesInGame = AssaultWavesInGame(database->CopyAssaultWaves());
    Log::Info("assaultWave count {}", assaultWavesInGame.AssaultWaves.size());
}

void LevelManager::ControlAssaultWave() {
    if (isAssultWavePaused) return;
    for (AssaultWave& wave : assaultWavesInGame.AssaultWaves) {
        if (wave.IsSpawned) continue;
        // A running cooldown is a barrier: returning here holds back everything behind it. For
        // rifle men, cooldown, tank, the first call sends the rifle men and advances the cooldown,
        // and the tank waits until `IsCoolDown` turns false. A plane wave waiting for room is no
        // such barrier, so later waves can overtake it.
        if (wave.IsCoolDown()) return wave.CoolDownTimer(WaveClockStep());
        ExecuteAssaultWave(wave);
    }
}

// An event's factor takes precedence over the difficulty's, which applies on kill levels alone.
// Both divide, so a factor of 2 turns a frame of 0.02 seconds into a step of 0.01 and slows the
// wave clock.
float LevelManager::WaveClockStep() const {
    if (const auto event = Get<EventMissionManager>()) return Time::Delta() / event->WaveTimeSpeed();
    if (!IsKillLevel()) return Time::Delta();
    return Time::Delta() / StaticDifficultyManager::Instance()->CurrentDifficulty()->WaveTimeStep();
}

void LevelManager::ExecuteAssaultWave(AssaultWave& assaultWave) {
    // A wave turned away here keeps `IsSpawned` false, so the next `ControlAssaultWave` call tries
    // it again.
    if (assaultWave.IsCoolDown() || MustWaitForRoom(assaultWave)) return;
    assaultWave.IsSpawned = Dispatch(assaultWave);
}

bool LevelManager::MustWaitForRoom(const AssaultWave& wave) {
    // These planes count towards the goal, so a dropped wave would leave a battle that cannot be won.
    const bool isCounted = wave.type == EnemyType::FighterPlane || wave.type == EnemyType::BomberPlane;
    return isCounted && IsKillLevel() && SpawnManager::IsSkyFull();
}

// True means the wave was handed on, not that anyone arrived: a vehicle wave that finds no route
// still counts as spawned.
bool LevelManager::Dispatch(const AssaultWave& wave) {
    const Ref<SpawnManager> spawner = SpawnManager::Instance();
    const int32_t count = wave.soilderCount;
    using enum EnemyType;
    switch (wave.type) {
        case WaterCarrier:
        case TruckCarrier:
        case Tank:
        case AttackTruck: SendVehicle(wave); break;
        case RifleMan:
        case EventMan: SendScattered(wave); break;
        case Grenadier: SendGrouped(count, TroopTypes::Grenadier); break;
        case Rocketeer: SendGrouped(count, TroopTypes::Rocketeer); break;
        // The one kind of wave that is spread over time. It is marked as spawned as soon as the
        // routine starts, so following waves can begin while its soldiers are still arriving.
        case RandomTroop: StartRoutine(SendSpreadOut(count, ChooseSpawnGroups(count))); break;
        case FighterPlane: spawner->SpawnPlane(wave.templateName, fighterPlaneSpawnPoints, count); break;
        case BomberPlane: spawner->SpawnPlane(wave.templateName, bomberPlaneSpawnPoints, count); break;
        case ChaseFighterPlane: spawner->SpawnChasePlane(wave.templateName, playerPosition, count); break;
        // Reached once the cooldown has run out, so the announcement comes just before the waves
        // behind it.
        case CoolDown: AnnounceWave(); break;
        case Sniper:
        case ParaTrooper:
        case PlaneCarrier:
        case FlameThrower:
        case Machinegunner: return false;
    }
    return true;
}

// Sends one vehicle per wave, whatever `soilderCount` says. The last branch takes whatever the
// others leave, so a new vehicle type added to `Dispatch` needs its own branch here or it would
// drive in as an attack truck.
void LevelManager::SendVehicle(const AssaultWave& wave) {
    const Ref<SpawnManager> spawner = SpawnManager::Instance();
    const std::string& name = wave.templateName;
    if (wave.type == EnemyType::WaterCarrier) {
        const auto route = RandomSpawnPosition(_availableWaterCarrierSpawnPoses);
        if (route) spawner->SpawnBoat(name, route, wave.waterCarrierArrivalDelay, wave.childTypes);
    } else if (wave.type == EnemyType::TruckCarrier) {
        const auto route = RandomSpawnPosition(_availableCarrierTruckSpawnPoses);
        if (route) spawner->SpawnCarrierTruck(name, route, wave.childTypes);
    } else if (wave.type == EnemyType::Tank) {
        if (const auto route = RandomSpawnPosition(_availableTankSpawnPoses)) spawner->SpawnTank(name, route);
    } else {
        Nodes& routes = _availableAttackTruckSpawnPoses;
        // The closest route stays in the pool and can serve truck after truck, while a random one
        // is used up until the next refill.
        const auto route =
            spawnAttackTrucksFromClosestSpawnPoint ? ClosestSpawnPosition(routes) : RandomSpawnPosition(routes);
        if (route) spawner->SpawnAttackTruck(name, route);
    }
}

void LevelManager::SendScattered(const AssaultWave& wave) {
    const auto spawn = wave.type == EnemyType::EventMan ? EventSpawnRandom : SpawnRandom;
    for (int32_t sent = 0; sent < wave.soilderCount; ++sent) {
        // Each draw removes its point, so five soldiers on three points use all three, then the
        // pool refills and two points serve again.
        SendFrom(RandomSpawnPosition(_availableSoldierSpawnPoses), spawn);
    }
}

void LevelManager::SendGrouped(int32_t count, TroopTypes type) {
    // Chosen once for the whole wave, so that its soldiers come from the same sides. The points
    // themselves can repeat, as they are not taken from a pool.
    const GroupPack groups = ChooseSpawnGroups(count);
    for (int32_t sent = 0; sent < count; ++sent) {
        SendFrom(RandomTroopSpawnPositionWithGroup(groups),
                 [&](Ref<SceneNode> point) { return SpawnEnemy(point, type); });
    }
}

// `groups` is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
Routine LevelManager::SendSpreadOut(int32_t count, GroupPack groups) {
    for (int32_t sent = 0; sent < count; ++sent) {
        SendFrom(spawnsByGroups ? RandomTroopSpawnPositionWithGroup(groups)
                                : RandomSpawnPosition(_availableSoldierSpawnPoses),
                 SpawnRandom);
        // Divides the two seconds among the soldiers: four of them come half a second apart. A
        // count of zero skips the loop and so never reaches this division.
        co_await Seconds(spawnDurationOfEnemyTroops / static_cast<float>(count));
    }
}

// Creates the soldier without sending him in; `SendGrouped` gets that second step by passing this
// call through `SendFrom`.
LevelManager::Soldier LevelManager::SpawnEnemy(Ref<SceneNode> spawnTransform, TroopTypes troopType,
                                               Ref<SceneNode> parentTransform) {
    return SpawnManager::Instance()->SpawnEnemy(spawnTransform, troopType, parentTransform);
}

LevelManager::Soldier LevelManager::SpawnSniper(Ref<SceneNode> spawnPos, Ref<SceneNode> parentTransform) {
    return SpawnEnemy(spawnPos, TroopTypes::Sniper, parentTransform);
}

void LevelManager::SpawnParaTrooper(const std::string& templateName, Ref<SceneNode> spawnPoint) {
    SpawnManager::Instance()->SpawnParatrooper(templateName, spawnPoint);
}

}  // namespace Managers
