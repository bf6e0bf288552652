#pragma once

#include "game/core/singleton.h"

/// The game's one way to the device's haptics, silent unless the player has vibration on.
class VibrationManager : public AutoCleanupSingleton<VibrationManager> {
    DECLARE_TYPE(VibrationManager, AutoCleanupSingleton<VibrationManager>);

public:
    void HapticLight();
    void HapticMedium();
    /// Only a phone feels this one.
    void HapticHeavy();
    void Vibration() { HapticHeavy(); }
    void HapticSuccess();
    void HapticFailure() { HapticLight(); }
    /// Takes the player's choice from the saved settings.
    void UpdateSettings();

private:
    void OnCreate() override;
    void OnStart() override;

    bool vibrationEnabled = false;
};
