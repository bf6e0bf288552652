#pragma once

#include "engine/animation/tween.h"

/// Makes a button bob and quiver for attention.
class ShakeButtonAnim : public Component {
    DECLARE_TYPE(ShakeButtonAnim, Component);

public:
    void StartAnim();
    /// The cycle under way still ends at rest.
    void StopAnim() { CancelAllCalls(); }

private:
    void AnimateButton();

    Tween bob;
    float restY = 0;
};
