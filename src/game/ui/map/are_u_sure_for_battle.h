#pragma once

#include "engine/scene/component.h"

class Button;

/// Warns before a battle that every chest slot is taken.
class AreUSureForBattle : public Component {
    DECLARE_TYPE(AreUSureForBattle, Component);

public:
    void AddListenerContinueButton(std::function<void()> openMission);

private:
    Ref<Button> ContinueButton;
};
