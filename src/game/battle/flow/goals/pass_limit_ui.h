#pragma once

#include "engine/scene/component.h"

class Text;

/// A label for the passes that are left, which jumps when one is lost.
class PassLimitUI : public Component {
    DECLARE_TYPE(PassLimitUI, Component);

public:
    void UpdateDisplay(int32_t passesLeft);
    void UpdateDisplayWithPunch(int32_t passesLeft);

private:
    void OnCreate() override { originalScale = Node()->LocalScale(); }

    Ref<Text> text;
    float punchMultiplier = 0.5f;
    float punchDuration = 0.4f;
    int32_t punchVibration = 6;
    float punchElasticity = 0.5f;
    Vec3 originalScale = Vec3::One;
};
