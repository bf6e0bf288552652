#pragma once

#include "game/battle/player/ammunition/direct_hit.h"

class AudioSource;
class VirtualCamera;

namespace Player::AmmunitionSystem::Ammunitions {

/// A rifle bullet; on a fine shot the camera rides along with it in slow motion.
class FiftyCaliberSniper : public DirectHit {
    DECLARE_TYPE(FiftyCaliberSniper, DirectHit);

public:
    void DestroyBullet() override;
    bool IsBulletCamRunning() const { return !PhysicsStepMovement; }

    bool hasBulletCamTarget = false;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void DoRaycastAndPickTarget() override;
    void CheckStartBulletCam(const RayHit& hit, bool bypass);
    void StartBulletCam();
    void StopBulletCam();

    Ref<VirtualCamera> _bulletVcam;
    Ref<AudioSource> _bulletAudio;
    float minBulletCamDistance = 0;
    bool PhysicsStepMovement = true;
};

}  // namespace Player::AmmunitionSystem::Ammunitions
