/*
 * Lets a developer turn and fire the test weapons by touch drag, joystick or mouse. The weapon hub
 * announces a weapon, which Register makes current in this controller, in the hub and for the
 * virtual camera. Each frame then reads the weapon's angles, lets the handler of the current
 * control mode change them and writes them back. HUD buttons and mouse input end in the same
 * trigger, zoom, reload and mode methods, and _canUseWeapon bars turning, pulling, zooming and
 * reloading. Settings are read at the start and again whenever they are announced as changed.
 */
#include "game/devtools/test/test_player_controller.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/image.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapon_aim.h"
#include "game/battle/player/weapons/trigger_button.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/extensions.h"
#include "game/core/settings/scene_settings.h"
#include "game/devtools/test/weapon_test_manager.h"
#include "game/online/analytics/analytic_controls.h"

namespace Player {

using WeaponSystem::Weapon;
using WeaponSystem::WeaponTestManager;

namespace {

/// The scenes in which the gun turns twice as fast.
constexpr std::array FastAimScenes{"M5001", "M5002"};
// Drags are scaled to this screen size, so that the same share of the screen turns the gun equally
// far at different resolutions.
constexpr Vec2 PanReference{1920, 1080};
constexpr float PanDegrees = 3;
constexpr float DamageAlpha = 0.1f, DamageInSeconds = 0.3f, DamageOutSeconds = 0.6f;
constexpr float DamageVolume = 0.6f;

// Finds a HUD control by its node's name, giving null when no such node exists. The combat panel
// itself is not checked, so callers must know that it is there.
template <class T>
Ref<T> HudControl(std::string_view name) {
    const auto node = Utilities::Extensions::FindInAllChildren(UI::CombatPanel::Instance()->Node(), name);
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

DEFINE_TYPE(TestPlayerController) {
    // After the camera hub and before the weapon hub, whose announcement it must hear, and before the guns, which ask
    // whether it exists.
    type.CreationOrder(-60);
    // After the game manager, and before the guns, which need their statistics on their first frame.
    type.StartOrder(-300);
    FIELD(defaultControlMode);
    FIELD(damageImage);
    FIELD(damageSound);
    FIELD(_weaponSpot).Required();
    FIELD(_triggerBtnLeft);
    FIELD(IsTriggerBeingPulled).RunTime();
    FIELD(lastRotX).RunTime();
    FIELD(lastRotY).RunTime();
    FIELD(_isZoomedIn).RunTime();
    FIELD(_canUseWeapon).RunTime();
    OPERATION(PullTrig);
    OPERATION(ReleaseTrig);
    OPERATION(ToggleZoom);
    OPERATION(Reload);
    OPERATION(SwitchShootMode);
    OPERATION(SetAngleLimits);
    OPERATION(SetCanUseWeapon);
    OPERATION(HideWeapon);
    OPERATION(ShowWeapon);
    OPERATION(ShowDamageEffect);
}

void TestPlayerController::OnCreate() {
    BecomeInstance();
    WeaponTestManager::WeaponManagerInitialized->Subscribe(this, &TestPlayerController::OnWeaponManagerLoaded);
    SceneSettings::DataChanged->Subscribe(this, &TestPlayerController::UpdateSettings);
    _playerCameraTransform = CameraManager::Instance()->MainCamera();
    _playerAudioSource = Get<AudioSource>();
    _mainVcam = CameraManager::Instance()->MainVirtualCamera();
}

void TestPlayerController::OnStart() {
    // First, so that the settings show the joystick of this mode.
    _currentControlMode = defaultControlMode;
    UpdateSettings();
    if (UI::CombatPanel::Instance()) BindHudButtons();
    _screenSize = Screen::Size();
    // OnWeaponManagerLoaded has set this if the hub has already announced a weapon.
    if (_activeWeaponInstance) _activeWeaponInstance->Get<Weapon>()->Initialize();
}

void TestPlayerController::OnDestroy() {
    WeaponTestManager::WeaponManagerInitialized->Unsubscribe(this);
    SceneSettings::DataChanged->Unsubscribe(this);
    for (const auto& trigger : {_triggerBtn, _triggerBtnLeft}) {
        if (!trigger) continue;
        trigger->OnButtonDown.Unsubscribe(this);
        trigger->OnButtonUp.Unsubscribe(this);
    }
    // The lock belongs to the input system rather than to this component, so it has to be lifted
    // here.
    Input::SetCursorLocked(false);
}

void TestPlayerController::BindHudButtons() {
    _triggerBtn = HudControl<TriggerButton>("Trigger");
    _reloadBtn = HudControl<AnalyticButton>("Reload");
    _modeSwitchBtn = HudControl<AnalyticButton>("Switch Button");
    _zoomBtn = HudControl<AnalyticButton>("Zoom");
    // The right trigger is looked up by name and the left one comes from a field. Either may be
    // absent, and both pull the same weapon.
    for (const auto& trigger : {_triggerBtn, _triggerBtnLeft}) {
        if (!trigger) continue;
        trigger->OnButtonDown.Subscribe(this, &TestPlayerController::PullTrig);
        trigger->OnButtonUp.Subscribe(this, &TestPlayerController::ReleaseTrig);
    }
    if (_zoomBtn) _zoomBtn->onClick.Subscribe(this, &TestPlayerController::ToggleZoom);
    if (_reloadBtn) _reloadBtn->onClick.Subscribe(this, &TestPlayerController::Reload);
    if (_modeSwitchBtn) _modeSwitchBtn->onClick.Subscribe(this, &TestPlayerController::SwitchShootMode);
}

void TestPlayerController::UpdateSettings() {
    // In a scene without settings of its own, the limits and the starting pitch keep their present
    // values.
    if (const auto scene = SceneSettings::Instance()) {
        _angleLimitXoffset = scene->angleLimitXoffset;
        turningAngleLimits = scene->TurningAngleLimits;
        _starterXeuler = scene->starterXeuler;
    }
    const CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    sensitivity = common.Sensitivity;
    zoomMultiplier = common.ZoomMultiplier;

    if (const auto hud = UI::CombatPanel::Instance(); hud && hud->joystick) {
        hud->joystick->Node()->SetActive(_currentControlMode == ControlMode::MobileJoystick);
    }
    // The sensitivity was read afresh above, so repeated updates do not pile up: a setting of 2
    // gives 4 each time, never 8.
    if (std::ranges::count(FastAimScenes, Scenes::ActiveName()) > 0) sensitivity *= 2;
    // The caught cursor and the tenfold mouse are for the engine's editor, in which this game never runs.
    SetCursorLock(false);
    // Comes after the scene's limits and starting pitch have been read, since it computes from
    // them.
    CalculateAngleLimits();
}

void TestPlayerController::SetAngleLimits(Vec2 limits) {
    turningAngleLimits = limits;
    CalculateAngleLimits();
}

void TestPlayerController::CalculateAngleLimits() {
    if (!_weaponSpot) return;
    const Vec3 view = _playerCameraTransform ? _playerCameraTransform->Node()->EulerAngles() : Vec3{};
    // These camera angles hold only until TurnWeapon replaces them with the weapon's own.
    _rotYAxis = view.y;
    _rotXAxis = view.x;
    const Vec3 rest = _weaponSpot->LocalEulerAngles();
    // turningAngleLimits holds whole spans, so half goes to each side of the rest angle. A rest
    // yaw of 10 and a span of 60 give -20 to 40. For pitch, the starting pitch and the offset
    // shift the middle first: a rest of 0 with 5 and 2 added and a span of 30 gives -8 to 22.
    _rotationYaxisMin = DeltaAngle(0, rest.y) - turningAngleLimits.x / 2;
    _rotationYaxisMax = DeltaAngle(0, rest.y) + turningAngleLimits.x / 2;
    const float restPitch = DeltaAngle(0, rest.x) + _starterXeuler + _angleLimitXoffset;
    _rotationXaxisMin = restPitch - turningAngleLimits.y / 2;
    _rotationXaxisMax = restPitch + turningAngleLimits.y / 2;
}

void TestPlayerController::OnWeaponManagerLoaded(Ref<SceneNode> weapon, Ref<SceneNode> tripodObj) {
    _activeWeaponInstance = weapon;
    CalculateAngleLimits();
    if (!weapon) return;
    // The weapon starts at the tripod's angles, with the scene's starting pitch added about x.
    weapon->SetLocalEulerAngles(tripodObj->LocalEulerAngles() + Vec3{_starterXeuler, 0, 0});
    Register(weapon);
}

void TestPlayerController::OnWeaponChange(const Template& weapon) {
    if (!weapon || !_activeWeaponInstance) return;
    const Ref<SceneNode> built = Instantiate(weapon, _weaponSpot);
    // The pose is copied while _activeWeaponInstance still names the old weapon, so the new one
    // takes over its place and aim.
    built->SetLocalPosition(_activeWeaponInstance->LocalPosition());
    built->SetLocalRotation(_activeWeaponInstance->LocalRotation());
    _activeWeaponInstance = built;
    Register(built);
}

// Makes a weapon the current one everywhere. The node must carry a Weapon, which is used
// unchecked, and whatever is not Secondary goes into the hub's primary slot.
void TestPlayerController::Register(Ref<SceneNode> weapon) {
    const auto gun = weapon->Get<Weapon>();
    const auto hub = WeaponTestManager::Instance();
    (gun->category == Weapon::WeaponCategory::Secondary ? hub->SecondaryWeaponInstance : hub->PrimaryWeaponInstance) =
        gun;
    // Here CurrentWeapon is the Weapon component, while the hub's field of the same name takes the
    // scene node.
    CurrentWeapon = gun;
    hub->CurrentWeapon = weapon;
    hub->SetActiveWeaponInstance(weapon);
    _weaponTransform = weapon;
    // Without a virtual camera the weapon is still fully registered, and only the view is left
    // alone.
    if (!_mainVcam) return;
    _mainVcam->follow = weapon;
    // Past the muzzle, as in a battle, so that the view runs along the barrel.
    _mainVcam->lookAt = gun->cameraRotationDampenerPivot ? gun->cameraRotationDampenerPivot : weapon;
}

void TestPlayerController::OnFrame() {
    if (_canUseWeapon && _weaponTransform && CurrentWeapon) TurnWeapon();
}

// Starts from the node's own angles, so the mode handlers only add this frame's change and a pose
// set from elsewhere is picked up. Roll is written as 0 each time.
void TestPlayerController::TurnWeapon() {
    const Vec3 angles = _weaponTransform->LocalEulerAngles();
    _rotYAxis = angles.y;
    _rotXAxis = angles.x;
    switch (_currentControlMode) {
        case ControlMode::MobilePan: Pan(); break;
        case ControlMode::MobileJoystick: Joystick(); break;
        case ControlMode::Mouse: Mouse(); break;
    }
    const Rotation rotation = Rotation::Euler(_rotXAxis, _rotYAxis, 0);
    _weaponTransform->SetLocalRotation(rotation);
    CurrentWeapon->WeaponTurned(rotation);
    lastRotX = _rotXAxis;
    lastRotY = _rotYAxis;
}

// Turns by the first touch alone, and only while it moves. On a screen 960 wide, a drag of 10
// pixels becomes 20. With a touch sensitivity of 1 and a frame of 0.02 seconds, the factor is
// 0.06, so the yaw grows by 1.2 degrees. _screenSize comes from OnStart, which must have run
// first.
void TestPlayerController::Pan() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Moved) {
        _normalizedDeltaPos = {touch.delta.x / _screenSize.x * PanReference.x,
                               touch.delta.y / _screenSize.y * PanReference.y};
        const float turn = TouchSensitivity() * Time::Delta() * PanDegrees;
        _rotYAxis += _normalizedDeltaPos.x * turn;
        // Subtracted, so that a positive vertical drag lowers the pitch angle.
        _rotXAxis -= _normalizedDeltaPos.y * turn;
    }
    _previousTouchPhase = touch.phase;
}

void TestPlayerController::Joystick() {
    const auto hud = UI::CombatPanel::Instance();
    // With no joystick the angles stay as TurnWeapon read them.
    if (!hud || !hud->joystick) return;
    const Vec2 turn =
        WeaponAim::JoystickTurn({hud->joystick->Horizontal(), hud->joystick->Vertical()}, TouchSensitivity());
    _rotYAxis += turn.x;
    _rotXAxis -= turn.y;
}

// Handles the buttons and keys as well as the turning, so they work only in this mode and only
// while OnFrame lets the weapon turn. A button released while the weapon is barred goes unseen
// here, which is why SetCanUseWeapon releases the trigger itself.
void TestPlayerController::Mouse() {
    const Vec2 axes = Input::MouseAxes();
    _rotYAxis += axes.x * Time::Delta() * sensitivity;
    _rotXAxis -= axes.y * Time::Delta() * sensitivity;
    if (Input::WasPressed(MouseButton::Left)) PullTrig();
    if (Input::WasReleased(MouseButton::Left)) ReleaseTrig();
    // Zooms while the button is held.
    if (Input::WasPressed(MouseButton::Right) || Input::WasReleased(MouseButton::Right)) ToggleZoom();
    if (Input::WasPressed(Key::R)) Reload();
    if (Input::WasPressed(Key::E)) SwitchShootMode();
    if (Input::WasPressed(Key::Q)) Change();
    if (_lockCursor) UpdateCursorLock();
}

// Switching off frees the cursor at once. Switching on only allows the lock, which
// UpdateCursorLock applies on later frames in mouse mode.
void TestPlayerController::SetCursorLock(bool value) {
    _lockCursor = value;
    if (!value) Input::SetCursorLocked(false);
}

void TestPlayerController::UpdateCursorLock() {
    if (!_lockCursor) return;
    // Escape wins when both are released in one frame. With neither, the last state is applied
    // again.
    if (Input::WasReleased(Key::Escape)) {
        _cursorLocked = false;
    } else if (Input::WasReleased(MouseButton::Left)) {
        _cursorLocked = true;
    }
    Input::SetCursorLocked(_cursorLocked);
}

void TestPlayerController::PullTrig() {
    // The flag below is raised only if a weapon really got the pull, so a barred trigger does not
    // read as pulled.
    if (!_canUseWeapon || !CurrentWeapon) return;
    CurrentWeapon->PullTrigger();
    IsTriggerBeingPulled = true;
}

// Does not ask for _canUseWeapon, because SetCanUseWeapon(false) clears it before calling here and
// the weapon must still be let go.
void TestPlayerController::ReleaseTrig() {
    if (CurrentWeapon) CurrentWeapon->ReleaseTrigger();
    IsTriggerBeingPulled = false;
}

void TestPlayerController::SetCanUseWeapon(bool value) {
    _canUseWeapon = value;
    ReleaseTrig();
}

void TestPlayerController::ToggleZoom() {
    // The weapon decides the zoom state and returns it, so the flag cannot drift from it by being
    // flipped here.
    if (_canUseWeapon && CurrentWeapon) _isZoomedIn = CurrentWeapon->ToggleZoom();
}

void TestPlayerController::Reload() {
    if (_canUseWeapon && CurrentWeapon) CurrentWeapon->Reload(WeaponSystem::IWeapon::ReloadType::Self);
}

void TestPlayerController::SwitchShootMode() {
    if (CurrentWeapon) CurrentWeapon->SwitchShootMode();
}

void TestPlayerController::Change() {
    if (_canUseWeapon) WeaponTestManager::Instance()->ChangeWeapon();
}

void TestPlayerController::HideWeapon() { SetWeaponShown(false); }
void TestPlayerController::ShowWeapon() { SetWeaponShown(true); }

// Changes only what is seen. _canUseWeapon is left as it is, so a caller who also wants the
// controls barred has to call SetCanUseWeapon.
void TestPlayerController::SetWeaponShown(bool shown) {
    if (_activeWeaponInstance) _activeWeaponInstance->SetActive(shown);
    if (const auto hud = UI::CombatPanel::Instance(); hud && hud->weaponUi) hud->weaponUi->SetActive(shown);
}

void TestPlayerController::ShowDamageEffect(bool playSound) {
    if (damageImage) {
        // The image rises to an alpha of 0.1 in 0.3 seconds and fades to 0 in another 0.6, so the
        // flash lasts 0.9 seconds.
        Tween::Sequence(this)
            .Append(Tween::To(AlphaOf(damageImage), DamageAlpha, DamageInSeconds))
            .Append(Tween::To(AlphaOf(damageImage), 0, DamageOutSeconds));
    }
    // Independent of the image: either can be unset and the other still works.
    if (playSound && damageSound) {
        AudioManager::Instance()->PlayCombatAudio(damageSound, AudioManager::PlayMode::Single, DamageVolume, 1);
    }
}

}  // namespace Player
