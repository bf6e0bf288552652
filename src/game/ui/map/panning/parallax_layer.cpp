/*
 * Places the layer at the camera's position times MovementScale on creation, then eases its x and
 * y toward that point on each late frame.
 */
#include "game/ui/map/panning/parallax_layer.h"

#include "engine/render/camera.h"
#include "game/battle/player/camera/camera_manager.h"

DEFINE_TYPE(ParallaxLayer) { FIELD(MovementScale); }

void ParallaxLayer::OnCreate() {
    _camera = CameraManager::Instance()->MainCamera()->Node();
    Node()->SetPosition(_camera->Position() * MovementScale);
}

void ParallaxLayer::OnLateFrame() {
    const Vec3 current = Node()->Position();
    Node()->SetPosition(
        Lerp(current, (_camera->Position() * MovementScale).WithZ(current.z), Smoothing * Time::Delta()));
}
