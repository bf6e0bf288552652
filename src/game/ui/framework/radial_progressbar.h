#pragma once

#include "engine/scene/component.h"

/// A ring that fills with a value.
class RadialProgressbar : public Component {
    DECLARE_TYPE(RadialProgressbar, Component);

public:
    void SetCurrentValue(float value) { currentValue = value; }

    float currentValue = 0;
};
