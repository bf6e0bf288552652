#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

class Camera;

/// A pooled arrow that hangs over a target, and waits at the screen's edge, pointing at it, while it is out of view.
class Indicator : public Component {
    DECLARE_TYPE(Indicator, Component);

public:
    struct Placement {
        Vec2 position;
        /// Anticlockwise degrees; the arrow points down at 0.
        float turn = 0;
    };

    /// `mark` is where the arrow would hang on an endless screen.
    static Placement Place(Vec2 mark, Vec2 target, Rect room);

    Ref<SceneNode> targetTransform;
    Ref<Camera> cam;

private:
    void OnLateFrame() override;

    bool HasLostTarget() const;
    Vec2 OnScreen(Vec3 point) const;

    /// Canvas units kept from the edges.
    float space = 60;
    /// Metres above the target.
    float offset = 3;
};

/// Hands out edge indicators.
class IndicatorSingleton : public Component, public HasInstance<IndicatorSingleton> {
    DECLARE_TYPE(IndicatorSingleton, Component);

public:
    Ref<SceneNode> SpawnIndicator(const std::string& indicatorName, Ref<SceneNode> indicatorTarget);

private:
    void OnCreate() override { BecomeInstance(); }

    Ref<SceneNode> UI;
};
