#pragma once

#include "engine/scene/component.h"

/// A unit's mark on the compass strip.
class CompassPoint : public Component {
    DECLARE_TYPE(CompassPoint, Component);
};
