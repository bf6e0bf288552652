/*
 * Turns a camera's fields and its node's pose into a view, through which points and rays are
 * converted. In the Cameras phase the directors run first, so that measured velocities and the
 * billboards' rotations follow from what they did.
 */
#include "engine/render/camera.h"

#include "engine/render/cameras/camera_director.h"
#include "engine/render/picture.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"

DEFINE_TYPE(Camera) {
    type.CreationOrder(-1000);
    FIELD(fieldOfView);
    FIELD(orthographic);
    FIELD(orthographicSize);
    FIELD(nearClip);
    FIELD(farClip);
    FIELD(clearMode);
    FIELD(backgroundColor);
    FIELD(cullingMask);
    FIELD(order);
    FIELD(target);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Running()) {
        // The lowest order wins, and of equals the first in the running list; cameras that have a
        // target never count.
        if (!camera->target && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    JoinRunning();
    // Without this the first measured velocity would include the jump from wherever the camera
    // last was.
    lastPosition = Node()->Position();
}

CameraView Camera::View() const {
    const LaunchOptions& screen = Application::Options();
    const Vec2 size =
        target ? target->Size() : Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return {Node()->Position(),
            Node()->WorldRotation(),
            {fieldOfView, orthographicSize, nearClip, farClip, orthographic},
            size,
            cullingMask};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const CameraView view = View();
    // On an 800 by 600 screen the point 400, 150 becomes 0.5, 0.25; the depth stays as it is.
    return view.WorldToScreen(point) * Vec3{1 / view.size.x, 1 / view.size.y, 1};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const CameraView view = View();
    const Vec3 near = view.ScreenToWorld({screenPoint.x, screenPoint.y, nearClip});
    // A far point keeps the direction exact where the camera is a long way from the origin.
    return {near, (view.ScreenToWorld({screenPoint.x, screenPoint.y, farClip}) - near).Normalized()};
}

void Camera::MeasureVelocity() {
    const Vec3 moved = Node()->Position() - std::exchange(lastPosition, Node()->Position());
    // A frame that took no time gives zero instead of a division by zero.
    velocity = Time::UnscaledDelta() > 0 ? moved / Time::UnscaledDelta() : Vec3::Zero;
}

DEFINE_TYPE(Billboard) {}

ON_PHASE(Cameras) {
    for (const Ref<CameraDirector>& director : CameraDirector::Running()) director->Direct();
    for (const Ref<Camera>& camera : Camera::Running()) camera->MeasureVelocity();
    if (const Ref<Camera> main = Camera::Main()) {
        for (const Ref<Billboard>& billboard : Billboard::Running()) {
            // Takes the camera's own rotation instead of facing its position, so billboards stay
            // parallel to the picture.
            billboard->Node()->SetWorldRotation(main->Node()->WorldRotation());
        }
    }
}
