#pragma once

#include "engine/scene/component.h"

/// The strip that shows the player's name, lives, diamonds and coins.
class TopBar : public Component, public HasInstance<TopBar> {
    DECLARE_TYPE(TopBar, Component);

public:
    /// While one is set, its counter is left to the count-up.
    bool IsFrozenCoins = false;
    bool IsFrozenGems = false;

private:
    void OnCreate() override { BecomeInstance(); }
};
