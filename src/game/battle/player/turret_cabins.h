#pragma once

#include "engine/scene/component.h"

namespace Player::WeaponSystem {

/// A cabin that trails the player's gun as it turns inside it.
class TurretCabinRotationController : public Component {
    DECLARE_TYPE(TurretCabinRotationController, Component);

protected:
    float rotationSpeed = 1;
    Ref<SceneNode> _playerWeaponTransform;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPlayerWeaponInstanceLoaded(Ref<SceneNode> weapon) { _playerWeaponTransform = weapon; }
};

/// An aircraft's cabin, which trails the gunner's seat once there is a gun.
class AIPlaneTurretCabinRotationController : public TurretCabinRotationController {
    DECLARE_TYPE(AIPlaneTurretCabinRotationController, TurretCabinRotationController);

    void OnFrame() override;

    Ref<SceneNode> seatTransform;
};

}  // namespace Player::WeaponSystem
