#pragma once

#include "engine/scene/component.h"

class FlightRoute;

/// Keeps a plane's target moving along its flight route, to one side of it in a formation.
class WaypointProgressTracker : public Component {
    DECLARE_TYPE(WaypointProgressTracker, Component);

public:
    enum class FormationSide { Middle, Left, Right };

    Ref<FlightRoute> circuit;
    float SideMargin = 0;
    FormationSide Formation = FormationSide::Middle;
};
