/*
 * Waits out the take-off timeline, then turns on the main camera, the dampener and the plane's
 * self-steering in one call. The cinematic camera goes off in a second, later call, so for two
 * seconds both cameras are enabled.
 */
#include "engine/animation/timeline.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_movement_dampener.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/aircraft/autopilot.h"
#include "game/battle/units/aircraft/waypoint_progress_tracker.h"

namespace SceneSpecific {

/// Hands the view to the gunner, and the plane to its pilot, once the take-off has been shown.
class AirportTakeoffIntro : public Component {
    DECLARE_TYPE(AirportTakeoffIntro, Component);

    static constexpr float PauseAfterTimeline = 1.5f;
    static constexpr float HandOverSeconds = 2;

    void OnStart() override;
    void OnIntroStopped();
    void DelayOpenCamera() { cinematicCamera->SetEnabled(false); }

    Ref<SceneNode> playerAIPlane;
    Ref<Player::PlayerMovementDampener> aiPlaneDampener;
    Ref<VirtualCamera> cinematicCamera;
};

DEFINE_TYPE(AirportTakeoffIntro) {
    FIELD(playerAIPlane).Required();
    FIELD(aiPlaneDampener).Required();
    FIELD(cinematicCamera).Required();
}

void AirportTakeoffIntro::OnStart() {
    // The fraction is cut off before the pause is added: a timeline of 12.8 seconds gives 12 + 1.5
    // = 13.5, which is 0.7 after its end. The real gap thus lies between 0.5 and 1.5 seconds.
    CallAfter(std::trunc(Get<Timeline>()->Duration()) + PauseAfterTimeline, &AirportTakeoffIntro::OnIntroStopped);
}

void AirportTakeoffIntro::OnIntroStopped() {
    const auto eye = CameraManager::Instance()->MainVirtualCamera();
    eye->SetEnabled(true);
    // Without an active weapon the camera keeps the rotation it already has.
    if (const auto weapon = Player::WeaponSystem::WeaponManager::Instance()->ActiveWeaponInstance()) {
        eye->Node()->SetWorldRotation(Rotation::Look(weapon->Forward()));
    }
    aiPlaneDampener->Enable(true);
    CallAfter(HandOverSeconds, &AirportTakeoffIntro::DelayOpenCamera);
    playerAIPlane->Get<WaypointProgressTracker>()->SetEnabled(true);
    playerAIPlane->Get<Autopilot>()->SetEnabled(true);
}

}  // namespace SceneSpecific
