#pragma once

#include "game/core/singleton.h"

class Picture;

/// The HUD's row of power-up buttons.
class PowerUpButtonManager : public Singleton<PowerUpButtonManager> {
    DECLARE_TYPE(PowerUpButtonManager, Singleton<PowerUpButtonManager>);

public:
    enum class ShineSource { Default, Reload, Overheat, JustShine, Secondary };
    enum class NotificationEffectType { Normal, Blink };

    void UpdatePowerupButtons() {}
    void DoCooldown(int32_t /*cooldowntime*/) {}
    void ShowUsageTime(int32_t /*time*/, std::shared_ptr<Picture> /*sprite*/) {}
    void ShowPowerUpNotificationMessage(const std::string& /*text*/, NotificationEffectType /*effectType*/) {}
    void HidePowerUpNotificationMessage() {}
    void ShineButtons(ShineSource /*source*/) {}
    void StopShineButtons(ShineSource /*source*/) {}
};
