#pragma once

#include "engine/scene/component.h"

class Button;

/// Warns before a battle that the chosen gun is too weak for it.
class WeaponTooWeak : public Component {
    DECLARE_TYPE(WeaponTooWeak, Component);

public:
    Ref<Button> continueButton;
};
