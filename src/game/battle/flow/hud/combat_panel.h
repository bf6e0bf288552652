#pragma once

#include "game/core/states/modal_panel.h"

class Button;
class Canvas;
class Joystick;
class PowerUpButtonManager;
class RadialProgressbar;

namespace UI {

/// The screen layer of a running battle.
class CombatPanel : public ModalPanel, public HasInstance<CombatPanel> {
    DECLARE_TYPE(CombatPanel, ModalPanel);

public:
    void ActivePauseButton();

    Ref<Canvas> mainCanvas;
    Ref<Joystick> joystick;
    Ref<SceneNode> weaponUi;
    Ref<SceneNode> powerUpUi;
    Ref<SceneNode> PausePanel;
    Ref<Button> firePowerUpButton;
    Ref<Button> cancelPowerupButton;
    Ref<RadialProgressbar> radialBar;
    Ref<PowerUpButtonManager> PowerUpButtonPanel;
    bool canBePaused = true;

private:
    void OnCreate() override;
};

}  // namespace UI
