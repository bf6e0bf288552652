#pragma once

#include "engine/scene/component.h"

/// Marks a unit whose death counts as a boss kill.
class BossTag : public Component {
    DECLARE_TYPE(BossTag, Component);
};
