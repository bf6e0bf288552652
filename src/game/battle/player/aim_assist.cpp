/*
 * Looks for a living enemy along the camera's line of sight and turns the current weapon toward
 * it. The settings choose when the search runs: on a change of the ammunition count, on each frame
 * with the trigger pulled, or on every frame. All three go through FindAndChooseTarget, which
 * passes a suitable hit to Assist.
 */
#include "game/battle/player/aim_assist.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/settings/scene_settings.h"

namespace Player {

namespace {
constexpr float AimPointHeight = 0.2f;
}

DEFINE_TYPE(AimAssist) { FIELD(AimAssistEnabled).RunTime(); }

void AimAssist::OnCreate() {
    SceneSettings::DataChanged->Subscribe(this, &AimAssist::UpdateSettings);
    WeaponSystem::Weapon::AmmoCountChanged->Subscribe(this, [this] {
        if (defaultAssistUpdateMode == AssistUpdate::OnShoot) FindAndChooseTarget();
    });
}

// Until this has run, AimAssistEnabled keeps its default of false, and the search returns at once
// unless the field is set from outside.
void AimAssist::UpdateSettings() {
    const CommonSettings& settings = CommonSettingsManager::CommonSettingsInstance();
    AimAssistEnabled = settings.AimAssistEnabled;
    defaultAssistUpdateMode = settings.AssistUpdateMode;
    aggressiveness = settings.Aggressiveness;
    assisterRadius = settings.AssisterRadius;
    assisterDistance = settings.AssisterDistance;
}

void AimAssist::OnFrame() {
    const bool triggered =
        defaultAssistUpdateMode == AssistUpdate::OnTriggerPull && PlayerController::Instance()->IsTriggerBeingPulled;
    if (triggered || defaultAssistUpdateMode == AssistUpdate::Continuous) FindAndChooseTarget();
}

void AimAssist::FindAndChooseTarget() {
    // A time scale of zero means that the game stands still, and the gun must not turn then.
    if (!AimAssistEnabled || Time::Scale() == 0) return;
    const auto eye = CameraManager::Instance()->MainCamera()->Node();
    // The cast starts at the camera, not the gun, and has the width of assisterRadius. Colliders
    // outside the two layers neither stop it nor count as targets.
    const auto hit = Physics::SphereCast(eye->Position(), assisterRadius, eye->Forward(), assisterDistance,
                                         LayerMask::Of({"Damageables", "Planes"}));
    const auto target = hit ? hit->collider->Get<Damageable>() : nullptr;
    if (target && !target->IsDead() && hit->Node()->tag != "Allied") Assist(*hit);
}

void AimAssist::Assist(const RayHit& hit) {
    const auto weapon = WeaponSystem::WeaponManager::Instance()->CurrentWeapon;
    if (!weapon) return;
    // A soldier's node is at his feet, and the line of sight runs above the gun's.
    const auto eye = CameraManager::Instance()->MainCamera()->Node();
    const Vec3 direction = hit.collider->WorldCenter() + hit.Node()->Up() * AimPointHeight - eye->Position();
    if (defaultAssistUpdateMode == AssistUpdate::OnShoot) {
        // The new turn is relative, so an unfinished one is stopped first; otherwise the two would
        // add up.
        _assistTurn.Kill();
        _assistTurn = Tween::By(RotationOf(weapon), Rotation::FromTo(eye->Forward(), direction), aggressiveness);
    } else {
        // Closes a share of the remaining angle on each call: at 0.2, a gun 10 degrees off is 8
        // off after one frame and 6.4 after two.
        weapon->SetWorldRotation(Slerp(weapon->WorldRotation(), Rotation::Look(direction), aggressiveness));
    }
}

}  // namespace Player
