#include "game/ui/armory/showcase/weapon_showcase_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace UI::MainScreen::Armory {

namespace {

constexpr float RestYaw = 90;
constexpr float RestTolerance = 5;
constexpr float SwingBackRate = 2.25f;
/// Where the idle motion passes through the rest angle.
constexpr float IdleRestTime = 0.25f;

}  // namespace

DEFINE_TYPE(WeaponShowcaseController) {
    FIELD(rotatingTable).Required();
    FIELD(spinMultiplier);
    FIELD(damping);
    FIELD(timeFactor);
    FIELD(x).RunTime();
}

void WeaponShowcaseController::OnCreate() { showCaseAnimation = rotatingTable->Get<Animator>(); }

void WeaponShowcaseController::OnEnable() {
    // Hiding the tab may have cut a drag or a swing short.
    _beingTouched = false;
    _rotateAmount = 0;
    ResumeIdle();
    SetYaw(RestYaw);
}

void WeaponShowcaseController::OnPointerDown(const PointerEvent&) {
    if (Input::Touches().empty()) return;
    zeroingRoutine.Stop();
    showCaseAnimation->SetEnabled(false);
    _beingTouched = true;
}

void WeaponShowcaseController::OnPointerUp(const PointerEvent&) {
    zeroingRoutine.Stop();
    zeroingRoutine = StartRoutine(SwingBack());
    _beingTouched = false;
}

// A touch moves once a frame, so reading it in the physics step would tie the spin to the frame rate.
void WeaponShowcaseController::OnFrame() {
    if (_beingTouched && !Input::Touches().empty()) _rotateAmount -= Input::Touches().front().delta.x / spinMultiplier;
}

void WeaponShowcaseController::OnPhysicsStep() {
    SetYaw(LerpAngle(_rotateAmount + Yaw(), Yaw(), Time::Delta() / timeFactor));
    Damp();
}

Routine WeaponShowcaseController::SwingBack() {
    while (std::abs(DeltaAngle(Yaw(), RestYaw)) > RestTolerance) {
        SetYaw(LerpAngle(Yaw(), RestYaw, Time::Delta() * SwingBackRate));
        Damp();
        co_await NextFrame();
    }
    ResumeIdle();
}

void WeaponShowcaseController::ResumeIdle() {
    showCaseAnimation->SetEnabled(true);
    showCaseAnimation->Play(showCaseAnimation->StateName(), IdleRestTime);
}

void WeaponShowcaseController::SetYaw(float yaw) {
    rotatingTable->SetLocalEulerAngles({rotatingTable->LocalEulerAngles().x, yaw, 0});
    x = yaw;
}

}  // namespace UI::MainScreen::Armory
