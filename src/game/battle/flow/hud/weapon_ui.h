/*
 * Declares the HUD singleton that punches the weapon buttons and governs the secondary one. Each
 * press animation hands Punch its own tween, a button and the rest scale of that button's parent,
 * while the strength, duration and vibrato are shared.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/core/singleton.h"

class Button;
class Image;
class Text;

/// The HUD's fire, reload, zoom and secondary-weapon buttons.
class WeaponUI : public Singleton<WeaponUI> {
    DECLARE_TYPE(WeaponUI, Singleton<WeaponUI>);

public:
    /// The rest scales of the buttons' parents.
    static constexpr Vec3 defaultSmallButtonScale{1.5f, 1.5f, 1.5f};
    // Used for the fire button alone. Its z differs from x and y, and Punch writes the whole
    // vector back before each animation, so it has to match the scene's layout.
    static constexpr Vec3 defaultMiddleButtonScale{2.4f, 2.4f, 1.8f};

    void PlayShootAnim() { Punch(_shootTween, shootButton, defaultMiddleButtonScale); }
    void ReloadShootAnim() { Punch(_reloadTween, reloadButton, defaultSmallButtonScale); }
    void ZoomShootAnim() { Punch(_zoomTween, zoomButton, defaultSmallButtonScale); }
    /// The guns report these two states; the buttons look the same in both.
    void ChangeZoomState(bool /*isZoomed*/) {}
    void ChangeReloadState(bool /*isReloading*/) {}

    void UpdateSecondaryWeaponButton(bool isReloading);
    void ShootSecondaryWeapon();

    Ref<Button> shootSecondaryButton;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnActiveWeaponInstanceChanged(Ref<SceneNode> weapon);
    void ShowSecondaryButton(bool shown);
    void SecondaryWeaponTutorial();
    void Punch(Tween& running, Ref<Button> button, Vec3 restScale) const;

    Vec3 animPunchScale;
    float punchDuration = 0.2f;
    int32_t punchVibrato = 10;
    Ref<Button> reloadButton;
    Ref<Button> shootButton;
    Ref<Button> zoomButton;
    // This node is switched on and off as a whole, whereas shootSecondaryButton only has its
    // interactable flag changed.
    Ref<SceneNode> shootSecondaryButtonGO;
    Ref<Image> secondaryWeaponImage;
    Ref<Text> secondaryWeaponEnergyText;
    Ref<SceneNode> secondaryWeaponTutorial;

    // One tween per button, so punching one never cancels the punch of another.
    Tween _shootTween, _reloadTween, _zoomTween;
};
