#pragma once

#include "engine/scene/component.h"

/// Marks a help overlay, which the battle panel shows and hides with the others.
class HelpAgent : public Component {
    DECLARE_TYPE(HelpAgent, Component);
};
