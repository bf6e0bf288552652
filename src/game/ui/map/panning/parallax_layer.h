#pragma once

#include "engine/scene/component.h"

/// Trails the camera at a share of its movement, which makes a flat layer look far away.
class ParallaxLayer : public Component {
    DECLARE_TYPE(ParallaxLayer, Component);

    static constexpr float Smoothing = 21;

    void OnCreate() override;
    void OnLateFrame() override;

    Vec3 MovementScale = Vec3::One;
    Ref<SceneNode> _camera;
};
