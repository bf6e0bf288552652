#pragma once

#include "engine/data/curve.h"
#include "engine/scene/component.h"

class Camera;
class Text;
class UiRect;

/// A few words that rise from a target and fade.
class FloatingText : public Component {
    DECLARE_TYPE(FloatingText, Component);

public:
    void Show(std::string content, Ref<SceneNode> target, Ref<Camera> camera, float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Text> text;
    Ref<UiRect> imageRect;
    /// Metres above the target.
    float offset = 2;
    float textDistance = 80;
    float distanceRandomnessPercent = 0.3f;
    Vec2 axisWeights = Vec2::One;
    /// The scale, over the share of its life that is left.
    Curve curve;

    Ref<SceneNode> targetTransform;
    /// Where the target was last seen; it may go to its pool before the text has faded.
    Vec3 targetPosition;
    Ref<Camera> cam;
    float _textDuration = 1;
    float timePassed = 0;
};
