#pragma once

#include "engine/scene/component.h"

class Slider;

/// The progress bar of a truck chase, with a marker that travels along it.
class TruckObjectiveBar : public Component {
    DECLARE_TYPE(TruckObjectiveBar, Component);

public:
    /// Takes the share of the way done; once that is 1 the bar stays full.
    void UpdateToValue(float t);
    void FreezeBar() { frozen = true; }
    void UnFreezeBar() { frozen = false; }

    bool frozen = false;

private:
    void OnStart() override;
    void Show(float fraction);

    Ref<SceneNode> movingImage;
    Ref<SceneNode> startPosition;
    Ref<SceneNode> endPosition;
    Ref<Slider> slider;
    float sliderStartValue = 0;
    bool _interpolationCompleted = false;
};
