/*
 * Turns the player's input into aiming, firing, zooming, reloading and swapping of the mounted
 * gun. Weapon events lead to Mount, which builds a tripod with the gun on it, and then to
 * SetActiveWeaponVars, which registers the gun and points the camera at it. Each frame reads the
 * mouse, if it is the control mode, and turns the gun through aim. A swap runs in three steps that
 * must keep their order: SwitchBetweenWeapons parks the camera, SwapToQueuedWeapon changes the
 * gun, and SetLookPointsBack returns the camera to it.
 */
#include "game/battle/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/effects/minimap.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/pointer.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/hud/weapon_ui.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapons/sniper_rifle.h"
#include "game/battle/player/weapons/trigger_button.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/settings/scene_settings.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/loadout/loadout.h"

namespace Player {

using WeaponSystem::Weapon;
using WeaponSystem::WeaponManager;

namespace {

constexpr float AntiAirSensitivity = 1.6f;
constexpr float MouseSensitivity = 10;
constexpr size_t TutorialUpgradeLevel = 2;
constexpr float HitSoundVolume = 0.35f;

template <class T>
Ref<T> HudControl(std::string_view name) {
    // Gives null when the panel has no node of that name or the node lacks the control, so callers
    // must test the result. The combat panel itself must exist.
    const auto node = Utilities::Extensions::FindInAllChildren(UI::CombatPanel::Instance()->Node(), name);
    return node ? node->Get<T>() : nullptr;
}

bool IsSecondaryButtonUsable() {
    const auto buttons = WeaponUI::Instance();
    const Ref<Button> button = buttons ? buttons->shootSecondaryButton : nullptr;
    return button && button->Node()->IsActive() && button->IsUsable();
}

}  // namespace

DEFINE_TYPE(PlayerController) {
    type.StartOrder(-300);
    FIELD(screenDragablePercentage);
    FIELD(damageImage);
    FIELD(damageSounds);
    FIELD(defaultTripod).Required();
    FIELD(cameraRotationDampener).Required();
    FIELD(staticLookPoint).Required();
    FIELD(staticFollowPoint).Required();
    FIELD(animator).Required();
    FIELD(gimball).Required();
    FIELD(IsTriggerBeingPulled).RunTime();
    FIELD(_canUseWeapon).RunTime();
    OPERATION(SwapToQueuedWeapon);
    OPERATION(SetLookPointsBack);
    OPERATION(SetCanUseWeapon);
    OPERATION(SetAngleLimits);
    OPERATION(HideWeapon);
    OPERATION(ShowWeapon);
}

void PlayerController::OnCreate() {
    BecomeInstance();
    _mainVcam = CameraManager::Instance()->ActiveVirtualCamera();
    WeaponManager::WeaponManagerInitialized->Subscribe(this, &PlayerController::OnWeaponManagerLoaded);
    WeaponManager::ActiveWeaponChanged->Subscribe(this, &PlayerController::OnWeaponChange);
    SceneSettings::DataChanged->Subscribe(this, &PlayerController::UpdateSettings);
}

void PlayerController::OnStart() {
    UpdateSettings();
    // Turns a share of the screen's width into pixels: 0.5 of 1920 is 960.
    aim.maxXdragPos = ToInt(screenDragablePercentage * Screen::Size().x);
    if (UI::CombatPanel::Instance()) BindHudButtons();
}

// Without this, the cursor could stay captured after the player is gone.
void PlayerController::OnDestroy() { SetCursorLock(false); }

void PlayerController::BindHudButtons() {
    aim.canvasToAvoid = UI::CombatPanel::Instance()->mainCanvas;
    if (const auto trigger = HudControl<TriggerButton>("Trigger_Button")) {
        trigger->OnButtonDown.Subscribe(this, &PlayerController::PullTrig);
        trigger->OnButtonUp.Subscribe(this, &PlayerController::ReleaseTrig);
    }
    if (const auto zoom = HudControl<Button>("Zoom_Button"))
        zoom->onClick.Subscribe(this, &PlayerController::ToggleZoom);
    if (const auto reload = HudControl<Button>("Reload_Button"))
        reload->onClick.Subscribe(this, &PlayerController::Reload);
}

void PlayerController::UpdateSettings() {
    if (const auto scene = SceneSettings::Instance()) {
        _angleLimitXoffset = scene->angleLimitXoffset;
        _starterXeuler = scene->starterXeuler;
        // The two offsets above must be stored first, as this call works out the limits from them
        // at once.
        SetAngleLimits(scene->TurningAngleLimits);
    }

    const CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    aim._currentControlMode = common.CurrentControlMode;
    aim.zoomMultiplier = common.ZoomMultiplier;
    aim._counterDragEnabled = common.CounterDragEnabled;
    aim._counterDragFallOffSpeed = common.CounterDragFallOffSpeed;
    aim._counterDragPower = common.CounterDragPower;
    aim.ResetCounterDrag();

    // The mouse mode alone is not enough: without a mouse, neither its higher sensitivity nor the
    // cursor lock applies.
    const bool mouse = common.CurrentControlMode == ControlMode::Mouse && Input::HasMouse();
    const bool antiAir =
        Game::Levels::LevelProgressManager::Instance()->CurrentLevelType() == Game::Levels::Level::LevelType::Antiair;
    const float setting = Managers::GameManager::Instance()->GetSettingValue()->sensitivityValue;
    // The setting runs from 1 to 7 and is mapped to 0.35 to 10. A setting of 4 lies halfway and
    // gives 5.175; an anti-air level makes that 8.28, and a mouse 82.8.
    aim.sensitivity = Utilities::Extensions::Remap(setting, 1, 7, 0.35f, 10) * (antiAir ? AntiAirSensitivity : 1) *
                      (mouse ? MouseSensitivity : 1);
    SetCursorLock(mouse);

    if (const auto hud = UI::CombatPanel::Instance(); hud && hud->joystick) {
        hud->joystick->Node()->SetActive(common.CurrentControlMode == ControlMode::MobileJoystick);
    }
}

void PlayerController::SetAngleLimits(Vec2 limits) {
    turningAngleLimits = limits;
    CalculateAngleLimits();
}

void PlayerController::CalculateAngleLimits() {
    // Settings can arrive before a gun is mounted. OnWeaponManagerLoaded then works the limits
    // out, once Mount has set the spot.
    if (!_weaponSpot) return;
    const Vec3 rest = _weaponSpot->LocalEulerAngles();
    // An angle may read 350 where the tilt is -10. DeltaAngle from 0 gives the short way round, so
    // the limits lie on both sides of the resting pose.
    aim.SetLimits(DeltaAngle(0, rest.x) + _starterXeuler + _angleLimitXoffset, DeltaAngle(0, rest.y),
                  turningAngleLimits);
}

void PlayerController::OnFrame() {
    if (!_activeWeaponInstance) return;
    if (aim._currentControlMode == ControlMode::Mouse) {
        ReadMouseButtonsAndKeys();
        UpdateCursorLock();
    }
    // Aiming stops while the game is paused or the weapon is barred, but the mouse is still read
    // above, so that releases are not lost.
    if (_canUseWeapon && Time::Scale() > 0) TurnWeapon();
}

float PlayerController::Magnification() const { return *Weapon::IsZoomedIn ? _weaponComponent->ZoomMultiplier : 1; }

void PlayerController::TurnWeapon() {
    const Rotation applied = aim.Turn(_activeWeaponInstance->LocalRotation(), *Weapon::IsZoomedIn, IsSwapping());
    _activeWeaponInstance->SetLocalRotation(applied);
    CurrentWeapon->WeaponTurned(applied);
}

void PlayerController::ReadMouseButtonsAndKeys() {
    // Releases are handled before the check on presses. A button let go during a pause or with the
    // gun hidden must still end the fire or the zoom.
    if (Input::WasReleased(MouseButton::Left)) ReleaseTrig();
    // This asks whether the button is held, not whether it was just released, so a release that
    // went unseen is still made good on the next frame.
    if (_zoomButtonHeld && !Input::IsHeld(MouseButton::Right)) HoldZoom(false);
    if (!AcceptsPresses()) return;

    // A free cursor over the interface is pressing a control, and that click must not fire the gun
    // too. A locked cursor points at no control.
    if (Input::IsCursorLocked() || !Pointer::IsOverInterface()) {
        if (Input::WasPressed(MouseButton::Left)) PullTrig();
        if (Input::WasPressed(MouseButton::Right)) HoldZoom(true);
        if (Input::WasPressed(Key::R)) Reload();
    }
    if (Input::WasPressed(Key::E)) SwitchShootMode();
    // The key stands in for the secondary weapon's button, so that its hint goes as on a tap.
    if (Input::WasPressed(Key::Q) && IsSecondaryButtonUsable()) WeaponUI::Instance()->shootSecondaryButton->Click();
}

bool PlayerController::AcceptsPresses() const { return WeaponAtHand() && !Input::IsPointerAwaited(); }

bool PlayerController::WeaponAtHand() const {
    return _canUseWeapon && Time::Scale() > 0 && _activeWeaponInstance && _activeWeaponInstance->IsActive();
}

void PlayerController::SetCursorLock(bool locked) {
    _lockCursor = locked;
    // Freeing the cursor takes effect at once; locking it is left to UpdateCursorLock.
    if (!locked) Input::SetCursorLocked(false);
}

void PlayerController::UpdateCursorLock() {
    if (!_lockCursor) return;
    // Escape frees the cursor, and the next release of the left button captures it again. The
    // choice is applied on each frame while locking is wanted.
    if (Input::WasPressed(Key::Escape)) {
        _cursorLocked = false;
    } else if (Input::WasReleased(MouseButton::Left)) {
        _cursorLocked = true;
    }
    Input::SetCursorLocked(_cursorLocked);
}

void PlayerController::PullTrig() {
    // The flag records the press even when no gun is at hand to fire.
    IsTriggerBeingPulled = true;
    if (WeaponAtHand()) CurrentWeapon->PullTrigger();
}

void PlayerController::ReleaseTrig() {
    IsTriggerBeingPulled = false;
    // Unlike the pull, a release does not ask WeaponAtHand. SetCanUseWeapon has already cleared
    // _canUseWeapon when it calls this, and the gun would otherwise go on firing.
    if (CurrentWeapon) CurrentWeapon->ReleaseTrigger();
}

void PlayerController::SetCanUseWeapon(bool value) {
    _canUseWeapon = value;
    // Both barring and allowing the weapon let the trigger go, so fire has to be pressed anew.
    ReleaseTrig();
}

void PlayerController::ToggleZoom() {
    if (WeaponAtHand() && !IsSwapping()) CurrentWeapon->ToggleZoom();
}

void PlayerController::HoldZoom(bool held) {
    // Only the start of a zoom is refused during a swap; the end of one must get through, or the
    // zoom would stay held.
    if (held && IsSwapping()) return;
    _zoomButtonHeld = held;
    _weaponComponent->HoldZoom(held);
}

void PlayerController::Reload() {
    if (WeaponAtHand()) CurrentWeapon->Reload(WeaponSystem::IWeapon::ReloadType::Self);
}

void PlayerController::SwitchShootMode() {
    if (CurrentWeapon) CurrentWeapon->SwitchShootMode();
}

void PlayerController::HideWeapon() {
    // The trigger is let go while the gun is still active, so that it is not put away firing.
    ReleaseTrig();
    SetWeaponShown(false);
}

void PlayerController::ShowWeapon() { SetWeaponShown(true); }

void PlayerController::SetWeaponShown(bool shown) {
    if (_activeWeaponInstance) _activeWeaponInstance->SetActive(shown);
    if (const auto hud = UI::CombatPanel::Instance(); hud && hud->weaponUi) hud->weaponUi->SetActive(shown);
}

void PlayerController::ShowDamageEffect(bool playSound) {
    if (damageImage) {
        // The image fades in over 0.3 seconds and out over 0.6, so a hit shows for 0.9 seconds in
        // all.
        Tween::Sequence(this)
            .Append(Tween::To(AlphaOf(damageImage), 1, 0.3f))
            .Append(Tween::To(AlphaOf(damageImage), 0, 0.6f));
    }
    // The pick needs at least one sound to choose from.
    if (playSound && !damageSounds.empty()) {
        AudioManager::Instance()->PlayCombatAudio(Random::Pick(damageSounds), AudioManager::PlayMode::Single,
                                                  HitSoundVolume);
    }
}

void PlayerController::OnWeaponManagerLoaded(const Template& weaponTemplate) {
    if (!weaponTemplate) return;
    Mount(weaponTemplate);
    // Mount has just set the weapon spot that the limits are measured from. The gun is then turned
    // to its starting pose before aim takes that pose as its own starting point.
    CalculateAngleLimits();
    _activeWeaponInstance->SetLocalEulerAngles(tripod->LocalEulerAngles() + Vec3{_starterXeuler, 0, 0});
    aim.StartFrom(_activeWeaponInstance->LocalRotation());
    SetActiveWeaponVars();
}

void PlayerController::OnWeaponChange(const Template& weaponTemplate) {
    // Without a mounted gun there is no pose to carry over; the first gun comes through
    // OnWeaponManagerLoaded.
    if (!weaponTemplate || !_activeWeaponInstance) return;
    // The pose is read before Mount, which destroys the old tripod and the gun that hangs from it.
    // The new gun takes it over, so the aim does not jump.
    const Vec3 lastPosition = _activeWeaponInstance->LocalPosition();
    const Rotation lastRotation = _activeWeaponInstance->LocalRotation();
    Mount(weaponTemplate);
    _activeWeaponInstance->SetLocalPosition(lastPosition);
    _activeWeaponInstance->SetLocalRotation(lastRotation);
    SetActiveWeaponVars();
}

void PlayerController::Mount(const Template& weaponTemplate) {
    if (tripod) {
        // The old tripod is switched off first, so that it does not stay active beside the new
        // one, whenever its destruction takes effect.
        tripod->SetActive(false);
        tripod->Destroy();
    }
    const auto gun = weaponTemplate.Get<Weapon>();
    // The template itself is asked which tripod it needs, since the gun can only be made once the
    // tripod offers a spot to hang it from.
    tripod = Instantiate(gun->HasTripodRequirement() ? gun->TripodTemplate() : defaultTripod, gimball);
    _weaponSpot = tripod->Get<WeaponSystem::WeaponBase>()->weaponSpot;
    _activeWeaponInstance = Instantiate(weaponTemplate, _weaponSpot);
}

void PlayerController::SetActiveWeaponVars() {
    _weaponComponent = _activeWeaponInstance->Get<Weapon>();
    CurrentWeapon = _weaponComponent;
    _weaponComponent->Initialize();
    if (UI::MainScreen::Armory::Loadout::CheckTutorialScene()) {
        const auto& levels = _weaponComponent->weaponItem->weaponStats;
        // The index is held to the last entry: with two levels, min(2, 1) picks entry 1. The list
        // must have at least one entry, or at() throws.
        _weaponComponent->UsedWeaponStatTemplate = levels.at(std::min(TutorialUpgradeLevel, levels.size() - 1));
        _weaponComponent->ApplySkin();
    }

    const auto hub = WeaponManager::Instance();
    const bool primary = _weaponComponent->category == Weapon::WeaponCategory::Primary;
    (primary ? hub->PrimaryWeaponInstance : hub->SecondaryWeaponInstance) = _weaponComponent;
    hub->CurrentWeapon = _activeWeaponInstance;
    // Comes after the manager's instance slots and CurrentWeapon are filled, so that they already
    // name the new gun.
    hub->SetActiveWeaponInstance(_activeWeaponInstance);
    if (const auto minimap = Scenes::Find<Minimap>()) minimap->player = _activeWeaponInstance;
    // During a swap the camera stays on its parked points until SetLookPointsBack.
    if (!IsSwapping()) SetFollowPoint();
}

void PlayerController::SetFollowPoint() {
    // The look point hangs below the gun it was made for, so a newly mounted gun needs one of its
    // own.
    if (!_lookPoint || !_lookPoint->IsBelow(_activeWeaponInstance)) CreateLookPoint();
    _mainVcam->follow = _activeWeaponInstance;
    _mainVcam->lookAt = _lookPoint;
}

void PlayerController::CreateLookPoint() {
    const auto gun = _activeWeaponInstance;
    const auto pivot = _weaponComponent->cameraRotationDampenerPivot;
    const bool rifle = static_cast<bool>(gun->Get<WeaponSystem::SniperRifle>());
    // A gun without a pivot gets a point 1 unit ahead of it, or 2 for a sniper rifle. The next
    // step raises the point by a tenth of a unit, or a twentieth for a rifle.
    const Vec3 muzzle = pivot ? pivot->Position() : gun->Position() + gun->Forward() * (rifle ? 2 : 1);
    _lookPoint = Instantiate(cameraRotationDampener, muzzle + gun->Up() / (rifle ? 20 : 10),
                             pivot ? pivot->WorldRotation() : Rotation::Identity, gun);
}

void PlayerController::SwitchBetweenWeapons(Weapon::WeaponCategory category) {
    // WeaponAtHand also makes sure that there is a gun whose pose can be copied below.
    if (!WeaponAtHand() || IsSwapping()) return;
    // Stays set until SetLookPointsBack clears it.
    _queuedWeaponSwitch = category;
    _weaponComponent->HoldZoom(false);
    // The camera is handed to fixed copies of the current poses, so it holds still while the gun
    // moves and is replaced. The copies are placed before the camera turns to them, or it would
    // jump.
    staticLookPoint->SetPose(_lookPoint->Position(), _lookPoint->WorldRotation());
    staticFollowPoint->SetPose(_activeWeaponInstance->Position(), _activeWeaponInstance->WorldRotation());
    _mainVcam->lookAt = staticLookPoint;
    _mainVcam->follow = staticFollowPoint;
    animator->SetTrigger("Swap");
}

void PlayerController::SwapToQueuedWeapon() {
    const auto hub = WeaponManager::Instance();
    // Kept to tell afterwards whether the gun really changed; a new mount puts another instance in
    // its place.
    const auto before = _activeWeaponInstance;
    if (_queuedWeaponSwitch == Weapon::WeaponCategory::Secondary) {
        hub->ChangeToSecondaryWeapon();
    } else {
        hub->ChangeToMainWeapon();
    }
    // The HUD put its swap button away, and must hear that the gun has stayed.
    if (_activeWeaponInstance == before) hub->SetActiveWeaponInstance(before);
}

void PlayerController::SetLookPointsBack() {
    // The swap is ended first, and only then does the camera go back to following the gun in hand.
    _queuedWeaponSwitch.reset();
    SetFollowPoint();
}

}  // namespace Player
