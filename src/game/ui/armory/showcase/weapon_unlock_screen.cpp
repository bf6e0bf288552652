/*
 * Stages the celebration of a new or upgraded weapon. Initialize picks the text and the particle
 * effect by mode, has the gun framed and spawned, and switches on the objects, the camera and the
 * canvas, which CloseWindow switches off again. The spawned model stays under its spot after
 * closing and is replaced by the next preview.
 */
#include "game/ui/armory/showcase/weapon_unlock_screen.h"

#include "engine/audio/sound_clip.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/ui/armory/showcase/weapon_preview.h"

namespace UI::MainScreen::Armory {

namespace {

struct Framing {
    Vec3 position;
    float fieldOfView;
};

constexpr Framing AntiAirFraming{{0, 1, 0}, 68};
// Position is local to the camera's parent and the angle is in degrees. ShowWeaponPreview fits the
// gun to whatever the camera sees, so a wider angle mainly strengthens the perspective and does
// not shrink the gun.
constexpr Framing StandardFraming{{0, -0.03f, 0}, 15};

}  // namespace

DEFINE_TYPE(WeaponUnlockScreen) {
    FIELD(weaponSpot).Required();
    FIELD(objectsGo).Required();
    FIELD(weaponUnlockScreenCanvas).Required();
    FIELD(weaponCamera).Required();
    FIELD(confettiFX).Required();
    FIELD(upgradeFX).Required();
    FIELD(confettiAudio);
    FIELD(congratulateText).Required();
    OPERATION(CloseWindow);
}

void WeaponUnlockScreen::Initialize(const std::shared_ptr<WeaponItem>& weapon, UnlockScreenMode mode) {
    const bool upgraded = mode == UnlockScreenMode::Upgrade;
    const auto level = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon)->UpgradeLevel;
    congratulateText->SetText(upgraded ? fmt::format("You have upgraded {0} to {1}", weapon->name, NameOf(level))
                                       : "You have unlocked " + weapon->name);
    objectsGo->SetActive(true);
    SpawnWeaponModel(*weapon);
    weaponCamera->SetEnabled(true);
    const auto effect = upgraded ? upgradeFX : confettiFX;
    effect->Stop();
    effect->Play();
    AudioManager::Instance()->PlayAudio(confettiAudio);
    weaponUnlockScreenCanvas->SetActive(true);
}

void WeaponUnlockScreen::SpawnWeaponModel(const WeaponItem& weapon) {
    const Framing framing = weapon.type == WeaponItem::WeaponType::AntiAir ? AntiAirFraming : StandardFraming;
    // The camera must be set up before the preview is made, because the fit is worked out once
    // from its angle and position.
    weaponCamera->fieldOfView = framing.fieldOfView;
    weaponCamera->Node()->SetLocalPosition(framing.position);
    ShowWeaponPreview(weapon, weaponSpot, *weaponCamera);
}

void WeaponUnlockScreen::CloseWindow() {
    weaponCamera->SetEnabled(false);
    weaponUnlockScreenCanvas->SetActive(false);
    objectsGo->SetActive(false);
}

}  // namespace UI::MainScreen::Armory
