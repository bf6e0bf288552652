#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

/// Lets the player spin the turntable, which then coasts, swings back and takes up its idle motion again.
class WeaponShowcaseController : public Component, public PointerHandler {
    DECLARE_TYPE(WeaponShowcaseController, Component);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    Routine SwingBack();
    void ResumeIdle();
    void Damp() { _rotateAmount -= _rotateAmount / damping; }
    float Yaw() const { return rotatingTable->LocalEulerAngles().y; }
    void SetYaw(float yaw);

    Ref<SceneNode> rotatingTable;
    /// Pixels of a drag to a degree a step.
    float spinMultiplier = 100;
    float damping = 30;
    float timeFactor = 5;

    Ref<Animator> showCaseAnimation;
    RoutineHandle zeroingRoutine;
    bool _beingTouched = false;
    float _rotateAmount = 0;
    /// The last yaw written to the table.
    float x = 0;
};

}  // namespace UI::MainScreen::Armory
