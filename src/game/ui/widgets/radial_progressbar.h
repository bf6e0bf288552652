#pragma once

#include "engine/data/curve.h"
#include "engine/scene/component.h"

/// Fills and colours the image beside it by a value.
class RadialProgressbar : public Component {
    DECLARE_TYPE(RadialProgressbar, Component);

public:
    float Value() const { return currentValue; }
    void SetCurrentValue(float value) { SetProgress(value); }
    void SetProgress(float value);

    float minimumValue = 0;
    float maximumValue = 1;

private:
    void OnStart() override { SetProgress(currentValue); }

    float currentValue = 0;
    Gradient color;
};
