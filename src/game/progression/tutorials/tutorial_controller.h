#pragma once

#include "engine/scene/component.h"

/// Leads the player through the first battle, hint by hint.
class TutorialController : public Component, public HasInstance<TutorialController> {
    DECLARE_TYPE(TutorialController, Component);

public:
    void UsedPowerup() {}
    void SetDidClickPowerup(bool /*value*/) {}

    bool CountingPaused = false;

private:
    void OnCreate() override { BecomeInstance(); }
};
