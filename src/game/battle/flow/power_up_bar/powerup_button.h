#pragma once

#include "engine/ui/controls/button.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/power_ups/power_up.h"

class Image;

namespace Assets::Scripts::UI::Button {

/// Turns a press into the use of one power-up, or into an offer when the player has none.
class PowerupButton : public ::Button {
    DECLARE_TYPE(PowerupButton, ::Button);

public:
    using IPowerUp = Player::PowerUpSystem::IPowerUp;

    static inline PerRun<Event<Ref<PowerupButton>>> PowerupSelected;

    PowerupButton() { wiredInCode = true; }

    void SetPowerupType(IPowerUp::PowerupType type);
    /// Sets `interactable`, and shows a lock and a red tint while that is off.
    void SetUnlocked(bool unlocked);
    /// As the shop's offers spell it: "TIMESTOPPER".
    std::string Name() const;
    void CallPowerUp();
    void AddPowerUp();

    IPowerUp::PowerupType PowerupsType{};
    IPowerUp::PowerupUsageType UsageType{};

private:
    void OnCreate() override { PowerupSelected->Subscribe(this, &PowerupButton::SetUnselected); }
    void OnStart() override { onClick.Subscribe(this, &PowerupButton::CallPowerUp); }

    void StartAiming();
    void SetSelected();
    void SetUnselected(Ref<PowerupButton> buttonInstance);
    void EnableSelectedImage();
    void DisableSelectedImage();

    Ref<SceneNode> lockedIcon;
    Ref<Image> highlightImage;
    Ref<Image> bgImage;
};

/// Makes a power-up button that stands outside the bar serve one power-up.
class PowerUpButtonSetter : public Component {
    DECLARE_TYPE(PowerUpButtonSetter, Component);

    void OnEnable() override;

    Valdrake::Game::PowerUpItem powerup;
};

}  // namespace Assets::Scripts::UI::Button
