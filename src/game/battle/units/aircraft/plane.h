#pragma once

#include "engine/scene/component.h"

/// The base of the enemy's fighting planes.
class Plane : public Component {
    DECLARE_TYPE(Plane, Component);

protected:
    Plane() = default;
};
