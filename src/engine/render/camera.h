#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/running_list.h"
#include "engine/scene/component.h"

class Picture;

enum class CameraClearMode { Sky, SolidColor, DepthOnly };

/// Draws the world on to the screen, or into a picture.
class Camera : public Component, public RunningList<Camera> {
    DECLARE_TYPE(Camera, Component);

public:
    /// The running camera that draws to the screen first; may be empty.
    static Ref<Camera> Main();

    CameraView View() const;
    /// Pixels from the bottom left, and in z the distance ahead, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
    Vec3 ScreenToWorld(Vec3 screenPoint) const { return View().ScreenToWorld(screenPoint); }
    /// The same from 0 to 1 across the view.
    Vec3 WorldToViewport(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// Over the last frame, per unscaled second.
    Vec3 Velocity() const { return velocity; }
    void MeasureVelocity();

    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 10000;
    CameraClearMode clearMode = CameraClearMode::Sky;
    Color backgroundColor = Color::Clear;
    LayerMask cullingMask = LayerMask::All();
    /// Cameras with a higher one draw later.
    int32_t order = 0;
    /// A camera with a target draws only while the picture is shown, in studio light unless it clears to the sky.
    std::shared_ptr<Picture> target;

private:
    void OnEnable() override;
    void OnDisable() override { LeaveRunning(); }

    Vec3 lastPosition;
    Vec3 velocity;
};

/// Turns its node to face the way the main camera does.
class Billboard : public Component, public RunningList<Billboard> {
    DECLARE_TYPE(Billboard, Component);

    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
};
