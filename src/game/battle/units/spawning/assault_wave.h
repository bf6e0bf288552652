#pragma once

#include "engine/data/asset.h"
#include "game/battle/units/infantry/troop_types.h"

/// One step of a battle's schedule: after a wait, so many units of one kind.
struct AssaultWave {
    DECLARE_RECORD(AssaultWave);

    enum class EnemyType {
        WaterCarrier,
        TruckCarrier,
        RifleMan,
        Sniper,
        Grenadier,
        FighterPlane,
        BomberPlane,
        CoolDown,
        Tank,
        RandomTroop,
        AttackTruck,
        ParaTrooper,
        PlaneCarrier,
        ChaseFighterPlane,
        Rocketeer,
        EventMan,
        FlameThrower,
        Machinegunner
    };

    void SetSoilderCount(int32_t count) { soilderCount = std::max(count, 0); }
    void SetCoolDownWave(float seconds) { coolDownWave = std::max(seconds, 0.0f); }
    bool IsCoolDown() const { return coolDownWave != 0; }
    void CoolDownTimer(float deltaTime) { SetCoolDownWave(coolDownWave - deltaTime); }

    EnemyType type = EnemyType::WaterCarrier;
    /// The pool of a vehicle or plane; content writes `template`.
    std::string templateName;
    int32_t soilderCount = 0;
    float coolDownWave = 0;
    float waterCarrierArrivalDelay = 0;
    std::vector<Enemy::Nav_AI::TroopTypes> childTypes;
    bool IsSpawned = false;
};

/// The waves of one battle scene, in order.
class AssaultWaveDatabase : public Asset {
    DECLARE_TYPE(AssaultWaveDatabase, Asset);

public:
    /// Null when the scene has no list of its own.
    static std::shared_ptr<AssaultWaveDatabase> OfScene(std::string_view sceneName);
    /// The list that a scene's goals and length are reckoned from: its own, or the stock one.
    static std::shared_ptr<AssaultWaveDatabase> ForCounting(std::string_view sceneName);

    std::vector<AssaultWave> CopyAssaultWaves() const;
    float LevelSpawnDuration() const;
    /// Also allows for the latest landing boat.
    static float LevelSpawnDuration(std::string_view sceneName);

    std::vector<AssaultWave> AssaultWaves;
};

/// A battle's own copy of its waves, which count down and are ticked off.
struct AssaultWavesInGame {
    DECLARE_RECORD(AssaultWavesInGame);

    AssaultWavesInGame() = default;
    explicit AssaultWavesInGame(std::vector<AssaultWave> assaultWaves);

    void Init();
    void CoolDownShootTimer();
    /// Cuts the wait of every wave still to come to three seconds.
    void CancelCoolDown();

    std::vector<AssaultWave> AssaultWaves;
    int32_t CurrentWaveCount = 0;
    int32_t TotalRemainderEnemy = 0;
    int32_t CurrentRemainderEnemyTotal = 0;
    float CurrentCoolDown = 0;
};
