/*
 * Runs the life of a hittable unit from creation or pool spawn to its death. Hits, InstaDeath's
 * included, go through TakeDamage, which lowers the hit points, redraws the bar, lets the subclass
 * judge the result in CheckDeath and then raises the events. Once TryDie has marked the unit dead,
 * further hits are ignored until ResetDamagable revives it, as OnPoolSpawn does.
 */
#include "game/battle/units/damageable.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls/slider.h"
#include "game/battle/flow/hud/compass_point.h"
#include "game/battle/flow/hud/crosshair_controller.h"
#include "game/battle/flow/hud/floating_text_manager.h"

DEFINE_TYPE(DamageableReference) { FIELD(damageable).Required(); }

DEFINE_TYPE(Damageable) {
    FIELD(maxHp);
    FIELD(targetType);
    FIELD(hpBar);
    FIELD(startsActive);
    FIELD(OnDamageTaken);
    FIELD(OnDamageTakenFromPlayer);
    FIELD(_currentHp).RunTime();
    FIELD(_isDead).RunTime();
    OPERATION(InstaDeath);
    OPERATION(BecomeImmune);
    OPERATION(EndImmune);
    OPERATION(OpenHpBar);
    OPERATION(CloseHpBar);
}

Ref<Damageable> Damageable::BehindCollider(Ref<Collider> collider) {
    if (!collider) return {};
    if (const auto own = collider->Get<Damageable>()) return own;
    const auto reference = collider->Get<DamageableReference>();
    return reference ? reference->damageable : nullptr;
}

bool Damageable::IsOneOf(const std::vector<TargetType>& kinds) const {
    return std::ranges::count(kinds, targetType) > 0;
}

void Damageable::OnCreate() {
    ResetHp();
    SetupHpBar();
    GetCompassPoint();
}

void Damageable::OnStart() { OpenCompassPoint(); }

void Damageable::OnGoToPool() { CloseCompassPoint(); }

void Damageable::OnPoolSpawn() {
    // Hit points come first, because SetupHpBar copies the current value into the slider.
    ResetDamagable();
    SetupHpBar();
    OpenCompassPoint();
}

void Damageable::TakeDamage(float damage, DamageSource source, DamageType type) {
    if (_isDead || IsImmune) return;
    _currentHp = Clamp(_currentHp - damage, 0.0f, maxHp);
    // The bar is redrawn before CheckDeath, since UpdateHpBar does nothing once the unit is dead.
    // In the other order a killing hit would leave the bar showing the old value.
    UpdateHpBar();
    CheckDeath(source, type);
    OnDamageTaken.Raise();
    if (source != DamageSource::Player) return;
    if (const auto crosshair = CrosshairController::Instance()) crosshair->ShowHitMarker();
    OnDamageTakenFromPlayer.Raise();
}

// The struck collider is dropped here, but an override can use it to treat parts of a unit
// differently.
void Damageable::TakeDamage(float damage, Ref<Collider>, DamageSource source, DamageType type) {
    TakeDamage(damage, source, type);
}

void Damageable::InstaDeath(DamageSource source) { TakeDamage(_currentHp, source, DamageType::None); }

bool Damageable::TryDie() {
    // Less than one whole point counts as dead: 0.5 left dies, 1 lives on. The flag makes the
    // answer true once per life, so death effects tied to it don't repeat.
    if (_isDead || _currentHp >= 1) return false;
    _isDead = true;
    return true;
}

void Damageable::BecomeImmune(float duration) {
    IsImmune = true;
    // With UntilEnded no timer is set, and the immunity lasts until something calls EndImmune.
    if (duration != UntilEnded) CallAfter(duration, &Damageable::EndImmune);
}

void Damageable::ResetDamagable() {
    _isDead = false;
    ResetHp();
}

void Damageable::GetCompassPoint() { compassPoint = Get<CompassPoint>(); }

void Damageable::SetupHpBar() {
    if (!hpBar) return;
    hpBar->SetMax(maxHp);
    hpBar->SetValue(_currentHp);
    hpBar->Node()->SetActive(startsActive);
}

void Damageable::UpdateHpBar() {
    if (_isDead || !hpBar) return;
    hpBar->Node()->SetActive(_currentHp > 0);
    hpBar->SetValue(_currentHp);
}

void Damageable::OpenHpBar() {
    if (hpBar) hpBar->Node()->SetActive(true);
}

void Damageable::CloseHpBar() {
    if (hpBar) hpBar->Node()->SetActive(false);
}

void Damageable::CreateFloatingText(const std::string& content, Ref<SceneNode> target) {
    FloatingTextManager::Instance()->SummonText(content, target);
}

void Damageable::SendObjectToPool() {
    // A unit that its scene placed has no pool to return to.
    const auto pooled = Get<Utilities::PoolObject>();
    if (pooled && pooled->parent) {
        pooled->GoToPool();
    } else {
        Node()->SetActive(false);
    }
}
