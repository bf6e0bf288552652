#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Slider;

/// Offers once to tune the aim's sensitivity, and to try it on the practice range.
class SensitivityPopUp : public Component {
    DECLARE_TYPE(SensitivityPopUp, Component);

public:
    void ChangeSensitivity();
    void SaveSensitivity();
    void GoToArmoryRange();
    /// Leaves the range.
    void CloseAndApply();
    void CloseSensitivityPopUp();

private:
    void OnEnable() override;

    Ref<Slider> sensitivity;
    Ref<Button> ShootingRangeDirection;
    Ref<Animator> animator;
};
