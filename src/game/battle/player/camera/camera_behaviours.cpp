#include "engine/animation/tween.h"
#include "engine/render/cameras/camera_shake.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/player/camera/camera_manager.h"

/// Holds the main virtual camera still for as long as it is enabled.
class CameraNoiseController : public Component {
    DECLARE_TYPE(CameraNoiseController, Component);

    void OnEnable() override {
        _noise = CameraManager::Instance()->MainVirtualCamera()->Get<CameraNoise>();
        if (_noise) _noiseAmplitudeGain = std::exchange(_noise->amplitudeGain, 0);
    }
    void OnDisable() override {
        if (_noise) _noise->amplitudeGain = _noiseAmplitudeGain;
    }

    Ref<CameraNoise> _noise;
    float _noiseAmplitudeGain = 0;
};

DEFINE_TYPE(CameraNoiseController) {}

/// Turns its node to look at the main camera.
class CameraBillboard : public Component {
    DECLARE_TYPE(CameraBillboard, Component);

    void OnStart() override { cameraTransform = CameraManager::Instance()->MainCamera()->Node(); }
    void OnLateFrame() override { Node()->LookAt(cameraTransform->Position()); }

    Ref<SceneNode> cameraTransform;
};

DEFINE_TYPE(CameraBillboard) {}

namespace Player {

/// Trails its parent's turns by a fraction of a second.
class CameraRotationDamper : public Component {
    DECLARE_TYPE(CameraRotationDamper, Component);

    static constexpr float LagSeconds = 0.1f;

    void OnFrame() override { Tween::To(RotationOf(Node()), Node()->Parent()->WorldRotation(), LagSeconds); }
};

DEFINE_TYPE(CameraRotationDamper) {}

}  // namespace Player
