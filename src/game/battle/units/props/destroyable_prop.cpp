/*
 * Carries a prop from its last hit through its explosion to its ruin or removal. CheckDeath leads
 * to Death once TryDie agrees, and Death calls the virtual DealDamage, which derived props can
 * replace. In a weapon test scene a routine then brings the prop back after reviveTime.
 */
#include "game/battle/units/props/destroyable_prop.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/slider.h"
#include "game/battle/units/difficulty/effort_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"

namespace Props {

DEFINE_TYPE(DestroyableProp) {
    FIELD(aoeDamage);
    FIELD(aoeDamageRadius);
    FIELD(explosionSoundEffect);
    FIELD(explosionVisualEffect).Required();
    FIELD(explosionVisualScaleMultiplier);
    FIELD(beforeExplosion);
    FIELD(afterExplosion);
    FIELD(damageAreaCenter);
    FIELD(dealsDamageTo);
    FIELD(weaponTestScene);
    FIELD(reviveTime);
}

void DestroyableProp::TakeDamage(float damage, DamageSource source, DamageType type) {
    EffortManager::Instance()->DestructableShotLanded();
    Damageable::TakeDamage(damage, source, type);
}

void DestroyableProp::TakeDamage(float damage, Ref<Collider>, DamageSource source, DamageType type) {
    EffortManager::Instance()->DestructableShotLanded();
    TakeDamage(damage, source, type);
}

void DestroyableProp::CheckDeath(DamageSource source, DamageType type) {
    if (TryDie()) Death(source, type);
}

void DestroyableProp::Death(DamageSource, DamageType) {
    DealDamage();
    if (const auto outline = Get<Outline>()) outline->SetEnabled(false);
    if (weaponTestScene) StartRoutine(ReviveRoutine());
}

Blast DestroyableProp::AreaBlast() const {
    // Without a damageAreaCenter the blast is centred on the prop itself.
    return {(damageAreaCenter ? damageAreaCenter : Node())->Position(), aoeDamageRadius, aoeDamage};
}

void DestroyableProp::DealDamage() {
    AudioManager::Instance()->PlayCombatAudio(explosionSoundEffect);
    if (const auto effect = Utilities::ObjectPooler::Instance()->Spawn(explosionVisualEffect, Node()->Position())) {
        // Scaled from the template's own size, not the spawned copy's, so a copy reused from the
        // pool doesn't grow with each explosion.
        effect->SetLocalScale(explosionVisualEffect.Root()->LocalScale() * explosionVisualScaleMultiplier);
    }
    SetGroupKill(AreaBlast().Hit(dealsDamageTo, Blast::Reach::ReferencesToo));
    // A prop with a ruin to show stays in the scene with its collider off; one without is
    // destroyed.
    if (afterExplosion) {
        ShowIntact(false);
    } else {
        Node()->Destroy();
    }
}

void DestroyableProp::SetGroupKill(int32_t groupKill) {
    // Too few kills leave _groupKillMade as it was, which lets a prop that strikes repeatedly try
    // again.
    if (groupKill < SmallestGroupKill) return;
    ReportGroupKill(groupKill);
    _groupKillMade = true;
}

void DestroyableProp::ShowIntact(bool intact) {
    if (beforeExplosion) beforeExplosion->SetActive(intact);
    if (afterExplosion) afterExplosion->SetActive(!intact);
    // The bar's parent is switched, so whatever else hangs under it goes and comes back with the
    // bar.
    if (hpBar) hpBar->Node()->Parent()->SetActive(intact);
    Get<Collider>()->SetEnabled(intact);
}

Routine DestroyableProp::ReviveRoutine() {
    co_await Seconds(reviveTime);
    Revive();
}

// Undoes what Death and ShowIntact(false) changed: outline, models, health bar and collider, and
// then resets the damageable state.
void DestroyableProp::Revive() {
    if (const auto outline = Get<Outline>()) outline->SetEnabled(true);
    ShowIntact(true);
    ResetDamagable();
}

}  // namespace Props
