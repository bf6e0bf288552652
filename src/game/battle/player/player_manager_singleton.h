#pragma once

#include "engine/scene/component.h"

namespace Player {

class PlayerController;

/// The hit points of the player and of the vehicle that shields them.
class PlayerManagerSingleton : public Component, public HasInstance<PlayerManagerSingleton> {
    DECLARE_TYPE(PlayerManagerSingleton, Component);

public:
    void TakeDamage(int32_t damage, bool playSound, Ref<SceneNode> damageDealer);
    /// Heals the player, never the vehicle.
    void AddHP(int32_t health);
    void ResetHp();
    void UpdateDamageMultiplier();
    bool PlayerIsDead() const { return _playerIsDead; }

    int32_t playerMaxHp = 100;
    /// 0 on a level without a vehicle.
    int32_t playerVehicleMaxHp = 0;
    int32_t PlayerCurHp = 0;
    int32_t PlayerVehicleCurHp = 0;
    Ref<PlayerController> ActivePlayerController;

private:
    void OnCreate() override;
    void OnStart() override;

    float _damageMultiplier = 1;
    bool _playerIsDead = false;
};

}  // namespace Player
