#pragma once

#include "engine/scene/component.h"

/// A closed loop of waypoints for planes to fly.
class FlightRoute : public Component {
    DECLARE_TYPE(FlightRoute, Component);

public:
    std::vector<Ref<SceneNode>> waypoints;
};
