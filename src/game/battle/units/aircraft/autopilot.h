#pragma once

#include "engine/scene/component.h"

/// Steers a plane towards a target.
class Autopilot : public Component {
    DECLARE_TYPE(Autopilot, Component);

public:
    Ref<SceneNode> target;
};
