#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/layer.h"

/// Sizes on screen that content gives in pixels are those of a view this many pixels high.
inline constexpr float ContentViewHeight = 1080;

/// How a camera projects.
struct Lens {
    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 10000;
    bool orthographic = false;
};

/// What one camera sees at one moment.
class CameraView {
public:
    CameraView(Vec3 position, Rotation rotation, const Lens& lens, Vec2 size, LayerMask layers = LayerMask::All());

    /// Pixels from the bottom left, and in z the distance ahead, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    bool Sees(const Bounds& bounds) const;
    /// How much of the view's height a thing of this size fills at that point.
    float ShareOfHeight(float size, Vec3 at) const;
    /// From the world to clip space, column by column.
    std::array<float, 16> ViewProjection() const;

    /// The camera's axes and position.
    Affine pose;
    Lens lens;
    /// In pixels.
    Vec2 size;
    LayerMask layers;

private:
    /// Half the width and height of the view at this distance ahead.
    Vec2 HalfExtent(float distance) const;
    Vec3 ToViewSpace(Vec3 point) const;

    Vec2 slope;
    Vec2 girth;
};
