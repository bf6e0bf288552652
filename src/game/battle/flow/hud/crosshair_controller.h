#pragma once

#include "engine/scene/component.h"

/// The aiming mark, with its heat bars and hit marker.
class CrosshairController : public Component, public HasInstance<CrosshairController> {
    DECLARE_TYPE(CrosshairController, Component);

public:
    /// Shows or hides the mark; the component itself keeps running.
    void SetMarkEnabled(bool value) { _enabled = value; }
    bool MarkEnabled() const { return _enabled; }
    void Spread(float /*radiusIncrease*/) {}
    void ResetSpread() {}
    void SetHeatBar(float /*heatLevel*/) {}
    void ShowOverHeatedText() {}
    void HideOverHeatedText() {}
    void ResetHeatUI() {}
    void ShowHitMarker() {}

    float maxSpreadFactor = 3;
    float MaxSpreadPosition = 0;

private:
    void OnCreate() override { BecomeInstance(); }

    bool _enabled = true;
};
