#pragma once

#include "game/core/singleton.h"

/// What the effort meter starts at, loses each second and gains for each deed.
class EffortSettings : public Asset {
    DECLARE_TYPE(EffortSettings, Asset);

public:
    int32_t startEffort = 0;
    int32_t maxEffort = 0;
    int32_t minEffort = 0;
    int32_t effortMeltPerSecond = 0;
    int32_t effortPerSwipe = 0;
    int32_t effortPerKill = 0;
    int32_t effortPerPowerupUse = 0;
    int32_t effortPerDestructableShotLand = 0;
};

/// Measures how actively the player fights, and hardens the battle each time the meter runs dry.
class EffortManager : public AutoCleanupSingleton<EffortManager> {
    DECLARE_TYPE(EffortManager, AutoCleanupSingleton<EffortManager>);

public:
    int32_t CurrentEffort() const { return currentEffort; }
    const std::shared_ptr<EffortSettings>& EffortSetting() const { return _effortSetting; }
    void ChangeEffortSettings(std::shared_ptr<EffortSettings> newEffortSettings);

    void StartEffortMelting();
    void SoldierKilled() { Reward(&EffortSettings::effortPerKill); }
    void DestructableShotLanded() { Reward(&EffortSettings::effortPerDestructableShotLand); }
    void Swiped() { Reward(&EffortSettings::effortPerSwipe); }
    void UsedPowerUp() { Reward(&EffortSettings::effortPerPowerupUse); }

private:
    void OnStart() override;
    /// A meter that was made on demand has no settings, and stays off.
    bool IsMeasuring() const { return isEnabled && _effortSetting; }
    void Reward(int32_t EffortSettings::*amount);
    void MeltEffortPerSecond();
    void ChangeEffort(int32_t delta);
    void IncreaseDifficulty();

    int32_t currentEffort = 0;
    bool isEnabled = true;
    std::shared_ptr<EffortSettings> _effortSetting;
};
