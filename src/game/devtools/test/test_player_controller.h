#pragma once

#include "engine/scene/component.h"

namespace Player {

/// The firing position of the weapon-test scene; its presence is how the game knows that scene.
class TestPlayerController : public Component, public HasInstance<TestPlayerController> {
    DECLARE_TYPE(TestPlayerController, Component);

    void OnCreate() override { BecomeInstance(); }
};

}  // namespace Player
