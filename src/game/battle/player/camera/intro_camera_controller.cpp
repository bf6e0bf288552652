/*
 * Runs a chain of timed camera swaps with the interface hidden: ground at once, air after 2
 * seconds, and the main camera after 5. Each step schedules the next, so the interface comes back
 * only at the end of the chain.
 */
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/player/camera/camera_manager.h"

namespace Player::Camera {

/// Opens a battle with a shot from the ground and one from the air.
class IntroCameraController : public Component {
    DECLARE_TYPE(IntroCameraController, Component);

    static constexpr float GroundSeconds = 2;
    static constexpr float AirSeconds = 3;

    void OnStart() override {
        CameraManager::Instance()->EnableUI(false);
        CameraManager::Instance()->SwapCamera(groundCamera);
        CallAfter(GroundSeconds, &IntroCameraController::SwapToAirCamera);
    }
    void SwapToAirCamera() {
        CameraManager::Instance()->SwapCamera(airCamera);
        CallAfter(AirSeconds, &IntroCameraController::SwapToMainCamera);
    }
    void SwapToMainCamera() {
        const auto rig = CameraManager::Instance();
        // SwapCamera also switches off the air camera, which is the active one by now.
        rig->SwapCamera(rig->MainVirtualCamera());
        rig->EnableUI(true);
    }

    Ref<VirtualCamera> groundCamera;
    Ref<VirtualCamera> airCamera;
};

DEFINE_TYPE(IntroCameraController) {
    FIELD(groundCamera).Required();
    FIELD(airCamera).Required();
}

}  // namespace Player::Camera
