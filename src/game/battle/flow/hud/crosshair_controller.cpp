/*
 * Drives the aiming mark, the heat bars and the hit marker. On every third frame, while the mark
 * is enabled, a ray from the main camera picks the mark's colour by comparing what it hits with
 * the target types of the weapon loaded last, which arrive through the weapon manager's event.
 * Spread, heat and hit marker change only when the public methods are called. The tweens run
 * unscaled, so a changed time scale does not stretch them.
 */
#include "game/battle/flow/hud/crosshair_controller.h"

#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"

using TargetType = Damageable::TargetType;

namespace {

constexpr int32_t FramesBetweenChecks = 3;
constexpr float SightRange = 1500;
constexpr float HottestLevel = 100;
constexpr float SpreadResetSeconds = 0.5f;
constexpr float HitMarkerInSeconds = 0.15f;
constexpr float HitMarkerOutSeconds = 0.3f;

std::optional<TargetType> KindTagged(std::string_view tag) {
    if (tag == "SoftTarget") return TargetType::Soft;
    if (tag == "HardTarget") return TargetType::Hard;
    if (tag == "Allied") return TargetType::Ally;
    return std::nullopt;
}

}  // namespace

DEFINE_TYPE(CrosshairController) {
    FIELD(middle).Required();
    FIELD(left).Required();
    FIELD(right).Required();
    FIELD(up).Required();
    FIELD(down).Required();
    FIELD(hitmarker).Required();
    FIELD(leftHeatBar).Required();
    FIELD(rightHeatBar).Required();
    FIELD(heatBarGradient);
    FIELD(overHeatedText).Required();
    FIELD(maxSpreadDistance);
    FIELD(_animDuration);
}

void CrosshairController::OnCreate() {
    BecomeInstance();
    Player::WeaponSystem::WeaponManager::NewWeaponInstanceLoaded->Subscribe(
        this, &CrosshairController::LoadWeaponInstanceTargets);
}

void CrosshairController::OnStart() { _mainCamera = CameraManager::Instance()->MainCamera(); }

void CrosshairController::OnFrame() {
    if (_enabled && Time::Frame() % FramesBetweenChecks == 0) CheckDamageable();
}

// Replaces the whole list, so the colours follow the new weapon from the next check on.
void CrosshairController::LoadWeaponInstanceTargets(Ref<SceneNode> weapon) {
    _weaponTargetTypes = weapon->Get<Player::WeaponSystem::Weapon>()->DamageableTypes();
}

// White means that the ray met nothing within range, green an ally, red a type the weapon lists,
// and grey one it does not.
void CrosshairController::CheckDamageable() {
    if (!_mainCamera) return;
    const auto eye = _mainCamera->Node();
    const auto hit = Physics::Raycast(eye->Position(), eye->Forward(), SightRange, LayerMask::Of({"Damageables"}));
    if (!hit) return SetColor(Color::White);

    // A tag that KindTagged does not know keeps the type recognised last, and the colour is chosen
    // by that one.
    _currentTargetType = KindTagged(hit->Node()->tag).value_or(_currentTargetType);
    if (_currentTargetType == TargetType::Ally) return SetColor(Color::Green);
    SetColor(std::ranges::count(_weaponTargetTypes, _currentTargetType) > 0 ? Color::Red : Color::Grey);
}

// The heat bars and the hit marker are not among these pieces and stay as they are.
void CrosshairController::SetMarkEnabled(bool value) {
    _enabled = value;
    for (const auto& piece : {middle, left, right, up, down}) piece->SetEnabled(value);
}

void CrosshairController::SetColor(Color color) {
    for (const auto& piece : {middle, left, right, up, down}) piece->SetColor(color);
}

void CrosshairController::Spread(float radiusIncrease) {
    // The limit is tested before the step is added, so the sum can pass it by up to one step.
    if (!_enabled || _currentSpread >= MaxSpreadPosition) return;
    _currentSpread += Clamp(radiusIncrease, 0.0f, maxSpreadFactor);

    // While drifting, an arm goes out by the whole sum and comes back by half: at a sum of 4 it
    // moves 4 out and 2 back, a gain of 2. Past maxSpreadDistance it goes out by maxSpreadFactor
    // and back by the same, so it gains nothing.
    const bool drifts = _currentSpread < maxSpreadDistance;
    const float out = drifts ? _currentSpread : maxSpreadFactor;
    const float back = drifts ? out / 2 : out;
    for (const Arm& arm : Arms()) {
        const auto position = AnchoredPositionOf(UiRect::Of(arm.image->Node()));
        Tween::Sequence(this)
            .Append(Tween::By(position, arm.outward * out, _animDuration / 2))
            .Append(Tween::By(position, arm.outward * -back, _animDuration))
            .Unscaled();
    }
}

// The sum drops to zero at once, while the arms take half a second to slide back to their anchors.
void CrosshairController::ResetSpread() {
    _currentSpread = 0;
    for (const Arm& arm : Arms()) {
        Tween::To(AnchoredPositionOf(UiRect::Of(arm.image->Node())), Vec2::Zero, SpreadResetSeconds).Unscaled();
    }
}

void CrosshairController::SetHeatBar(float heatLevel) {
    // A level of 50 fills half of each bar; anything above 100 counts as full.
    const float heat = Clamp01(heatLevel / HottestLevel);
    const Color color = heatBarGradient.Evaluate(heat);
    for (const auto& bar : {leftHeatBar, rightHeatBar}) {
        bar->fillAmount = heat;
        bar->SetColor(color);
    }
    overHeatedText->SetColor(color);
}

void CrosshairController::ShowOverHeatedText() { overHeatedText->Node()->SetActive(true); }

void CrosshairController::HideOverHeatedText() { overHeatedText->Node()->SetActive(false); }

void CrosshairController::ResetHeatUI() {
    SetHeatBar(0);
    HideOverHeatedText();
}

void CrosshairController::ShowHitMarker() {
    // An earlier fade would go on writing the same alpha, so it is stopped first; the new one
    // starts from whatever alpha that left.
    _hitMarkerFade.Kill();
    _hitMarkerFade = Tween::Sequence(this)
                         .Append(Tween::To(AlphaOf(hitmarker), 1, HitMarkerInSeconds))
                         .Append(Tween::To(AlphaOf(hitmarker), 0, HitMarkerOutSeconds))
                         .Unscaled();
}
