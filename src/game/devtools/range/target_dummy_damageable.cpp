/*
 * Takes the shots at a dummy, flashes its outline and passes hits and death on to its
 * TargetDummyController. The dead flag also serves for a lowered dummy, which makes it ignore
 * shots until it is raised again.
 */
#include "game/devtools/range/target_dummy_damageable.h"

#include "engine/render/mesh_renderer.h"
#include "game/devtools/range/target_dummy_controller.h"

namespace {
constexpr float FlashSeconds = 0.4f;
}

DEFINE_TYPE(TargetDummyDamageable) {
    FIELD(onHitColor);
    FIELD(onDeathColor);
    FIELD(outline).Required();
}

void TargetDummyDamageable::OnCreate() {
    Damageable::OnCreate();
    _tdc = Get<TargetDummyController>();
    // It starts lowered, and a lowered dummy cannot be hit.
    SetDead();
}

// A flash cut short by disabling would not reach its own last step, so the outline is switched off
// here.
void TargetDummyDamageable::OnDisable() {
    if (outline) outline->SetEnabled(false);
}

void TargetDummyDamageable::TakeDamage(float damage, DamageSource source, DamageType type) {
    if (IsDead()) return;
    _tdc->TookDamage();
    Flash(onHitColor);
    // Comes last because it may end in Death, whose colour must replace the hit's.
    Damageable::TakeDamage(damage, source, type);
}

void TargetDummyDamageable::CheckDeath(DamageSource source, DamageType type) {
    if (TryDie()) Death(source, type);
}

void TargetDummyDamageable::Death(DamageSource, DamageType) {
    Flash(onDeathColor);
    _tdc->Died();
}

void TargetDummyDamageable::Flash(Color color) {
    // Without this, hits at 0 and 0.3 seconds would have the first flash end the second at 0.4
    // instead of 0.7.
    _outlineFlashRoutine.Stop();
    _outlineFlashRoutine = StartRoutine(OutlineFlash(color));
}

Routine TargetDummyDamageable::OutlineFlash(Color color) {
    outline->color = color;
    outline->SetEnabled(true);
    co_await Seconds(FlashSeconds);
    outline->SetEnabled(false);
}
