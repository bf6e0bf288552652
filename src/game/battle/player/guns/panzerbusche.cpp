/*
 * Fires a rifle that shoots either bullets or grenades, as usesRocketAmmo decides, and runs its
 * scope. Zooming in takes two steps: the scope is raised at once, and a delayed call then shows
 * the overlay and hides the gun's meshes. ZoomOut cancels that call and undoes both steps.
 * PullTrigger sets LockZoom, which bars a new zoom, and Initialize clears it.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/battle/player/ammunition/ammunition.h"
#include "game/battle/player/weapons/single_shot_weapon.h"
#include "game/battle/player/weapons/telescopic_sight.h"

namespace Player::WeaponSystem::Weapons {

/// An anti-tank rifle with a scope; it fires a bullet or a rifle grenade.
class Panzerbusche : public SingleShotWeapon, public TelescopicSight {
    DECLARE_TYPE(Panzerbusche, SingleShotWeapon);

public:
    void Initialize(std::function<void()> initializedCallback = {}) override;
    void PullTrigger() override;

private:
    void ActivateAmmo(Ref<SceneNode> ammo) override;
    void PlaySoundFx() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void DoZoomIn();
    void SwitchRenderersForZoom(bool shown);
    void ShowLoadedGrenade(bool shown);

    bool usesRocketAmmo = false;
    bool hideMeshOnshoot = false;
    std::shared_ptr<SoundClip> granatBuscheRocketSound;
    std::shared_ptr<SoundClip> sniperTailSound;
    std::vector<Ref<Renderer>> meshesToHideInZoom;
};

namespace {
constexpr float SecondsToScope = 0.3f;
}

DEFINE_TYPE(Panzerbusche) {
    FIELD(usesRocketAmmo);
    FIELD(hideMeshOnshoot);
    FIELD(granatBuscheRocketSound);
    FIELD(sniperTailSound);
    FIELD(zoomedViewCanvas).Required();
    FIELD(scopeCamera).Required();
    FIELD(meshesToHideInZoom);
    FIELD(scopeViewImage).Required();
    FIELD(_vibratoForce);
}

void Panzerbusche::Initialize(std::function<void()> initializedCallback) {
    SingleShotWeapon::Initialize(std::move(initializedCallback));
    // Puts away a scope that is still up, and does nothing if none is.
    ZoomOut();
    ShowLoadedGrenade(true);
    LockZoom = false;
}

void Panzerbusche::PullTrigger() {
    SingleShotWeapon::PullTrigger();
    // ZoomOut does not look at this lock, so a scope that is already up can still be lowered.
    LockZoom = true;
}

void Panzerbusche::ActivateAmmo(Ref<SceneNode> ammo) {
    if (animator) animator->SetTrigger("shoot");
    // A bullet goes the base class's way; the steps below are for a grenade alone.
    if (!usesRocketAmmo) return SingleShotWeapon::ActivateAmmo(ammo);
    ShowLoadedGrenade(false);
    audioSourceTwo->PlayOneShot(granatBuscheRocketSound);
    if (const auto grenade = ammo->Get<AmmunitionSystem::Ammunition>()) Launch(grenade, Damage(), CreateRandomSpread());
}

void Panzerbusche::ShowLoadedGrenade(bool shown) {
    // The loaded grenade is drawn by the spawn point's own node, so that node needs a Renderer
    // when both flags are set. With either flag off, nothing is touched.
    if (usesRocketAmmo && hideMeshOnshoot) bulletSpawnPoint->Get<Renderer>()->SetEnabled(shown);
}

void Panzerbusche::PlaySoundFx() {
    SingleShotWeapon::PlaySoundFx();
    audioSourceTwo->PlayOneShot(sniperTailSound);
}

void Panzerbusche::ZoomIn() {
    // The check of _scopeRaised also keeps a second request from queueing DoZoomIn twice.
    if (IsReloading() || LockZoom || _scopeRaised) return;
    RaiseScope();
    // The overlay comes 0.3 seconds after the scope starts to rise.
    CallAfter(SecondsToScope, &Panzerbusche::DoZoomIn);
}

void Panzerbusche::DoZoomIn() {
    ShowScopeOverlay(ZoomMultiplier);
    SwitchRenderersForZoom(false);
}

void Panzerbusche::ZoomOut() {
    if (!_scopeRaised) return;
    // A zoom given up within those 0.3 seconds would otherwise still bring up the overlay and hide
    // the meshes, with the scope already lowered.
    CancelCall(&Panzerbusche::DoZoomIn);
    LowerScope();
    ReturnToMainCamera();
    SwitchRenderersForZoom(true);
    SingleShotWeapon::ZoomOut();
}

void Panzerbusche::SwitchRenderersForZoom(bool shown) {
    for (const auto& renderer : meshesToHideInZoom) {
        // The mesh on the node named "ammo" stays hidden when the magazine is empty, so leaving
        // the scope at 0 rounds brings back the other meshes but not that one.
        const bool spent = renderer->Node()->Name() == "ammo" && BulletsInMagazine <= 0;
        renderer->SetEnabled(shown && !spent);
    }
}

}  // namespace Player::WeaponSystem::Weapons
