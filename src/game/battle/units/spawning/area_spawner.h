#pragma once

#include "game/core/singleton.h"

/// The battle's mortar: harmless shells fall near the enemy all the time, and a killer shell when it is called for.
class AreaSpawner : public Singleton<AreaSpawner> {
    DECLARE_TYPE(AreaSpawner, Singleton<AreaSpawner>);

public:
    void CallKillerMortar() { DropMortarOnRandomEnemy(); }
    /// Shells the enemy at intervals until the mortar has killed its share.
    void StartKillerLoop() { StartRoutine(KillerLoop()); }
    void UpdateSettings();

    /// The shells add to it.
    static inline PerRun<int32_t> MortarKillCount;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { KillCount = *MortarKillCount; }

    Routine MissingLoop();
    Routine KillerLoop();
    float GenerateNewRandomDelay() const;
    void FindSuitableEmptySpot();
    Routine SearchEmptySpot(Vec3 from);
    static Vec3 RandomHorizontalDirection();
    void DropMortarOnRandomEnemy();
    void DropShell(Vec3 point, bool dealsDamage);

    Template shellTemplate;
    float initialCooldown = 20;
    float killerMortarCooldown = 15;
    float missingMortarCooldown = 1.7f;
    float missingMortarCooldownRandomnessRange = 0.5f;
    float raycastCooldown = 0.1f;
    float areaRadius = 6;
    int32_t enemiesToKill = 20;
    int32_t KillCount = 0;
    bool _waitingForData = true;
    float _lastTimeMortarFired = 0;
    Vec3 _dropHeight{0, 80, 0};
};
