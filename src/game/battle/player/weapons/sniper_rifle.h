/*
 * Declares a rifle that combines the firing of Weapon with the scope handling of TelescopicSight.
 * Its overrides tie the two together: shots lower the scope, and the end of the bolt cycle or of a
 * reload raises it again if a zoom is queued.
 */
#pragma once

#include "game/battle/player/weapons/telescopic_sight.h"
#include "game/battle/player/weapons/weapon.h"

namespace Player::WeaponSystem {

class ScopeView;

/// A bolt-action rifle: it leaves its scope after each shot, and returns to it when the next round is chambered.
class SniperRifle : public Weapon, public TelescopicSight {
    DECLARE_TYPE(SniperRifle, Weapon);

public:
    void Initialize(std::function<void()> initializedCallback = {}) override;
    void PullTrigger() override;

    /// Seconds of the bolt cycle.
    float chamberSpeed = 3;

protected:
    void OnStart() override;
    bool ShootBullet() override;
    void PlaySoundFx() override;
    void PlayHaptic() override;
    void ZoomIn() override;
    void ZoomOut() override;
    // Records the wish without moving the scope; EndShootCooldown and OnReloadComplete read it.
    void QueueZoom(bool zoom) override { _zoomInQueued = zoom; }
    void OnReloadComplete() override;
    void PlayReloadAnimation(ReloadType type) override { AnimateReload(animator, type); }
    virtual void PlayRecoilAnimation() {}
    // PullTrigger refuses shots while this call is pending, which covers the gap between the bolt
    // cycle and the reload.
    virtual void DoDelayedReload() { Reload(ReloadType::Automatic); }

private:
    void DisableMaterialChange();
    void AnimateShot();
    void DoZoomIn();
    void ShowRifle(bool shown);
    void EndZoomCooldown() { _isOnZoomCoolDown = false; }
    void EndShootCooldown();
    bool IsBulletCamRunning() const;

    std::vector<Ref<Renderer>> scopeRenderer;
    Ref<SceneNode> boltRenderer;
    Ref<SceneNode> bulletHolder;
    Ref<Renderer> sniperBody;
    Ref<Animator> animator;
    std::shared_ptr<SoundClip> sniperTailSound;
    std::shared_ptr<SoundClip> chamberSound;
    Ref<ScopeView> scopeView;
    int32_t fireAnimationCount = 1;
    Ref<SceneNode> baseScope;
    Ref<SceneNode> textureAppliedScope;

    // Blocks ZoomIn for a fixed time after a shot, separately from the bolt cycle.
    bool _isOnZoomCoolDown = false;
    // Stays set after the scope is raised; the next shot or QueueZoom overwrites it.
    bool _zoomInQueued = false;
};

}  // namespace Player::WeaponSystem
