/*
 * Declares a screen component that registers itself as the instance on creation and presents one
 * weapon from Initialize until CloseWindow.
 */
#pragma once

#include "game/ui/armory/armory_names.h"

class ParticleSystem;
class SoundClip;

namespace UI::MainScreen::Armory {

/// Celebrates a weapon that was just bought or upgraded.
class WeaponUnlockScreen : public Component, public HasInstance<WeaponUnlockScreen> {
    DECLARE_TYPE(WeaponUnlockScreen, Component);

public:
    enum class UnlockScreenMode { Weapon, Upgrade };

    // The level in the text is read from UnlockManager during this call, so an upgrade has to be
    // recorded before it.
    void Initialize(const std::shared_ptr<WeaponItem>& weapon, UnlockScreenMode mode);
    void CloseWindow();

private:
    void OnCreate() override { BecomeInstance(); }
    void SpawnWeaponModel(const WeaponItem& weapon);

    Ref<SceneNode> weaponSpot, objectsGo, weaponUnlockScreenCanvas;
    Ref<Camera> weaponCamera;
    Ref<ParticleSystem> confettiFX, upgradeFX;
    std::shared_ptr<SoundClip> confettiAudio;
    Ref<Text> congratulateText;
};

}  // namespace UI::MainScreen::Armory
