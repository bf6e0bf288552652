/*
 * Weighs a hit by the zone it struck, shows it on the unit, and passes the result to the inherited
 * damage code. When a unit dies, CheckDeath closes its markers and hands over to Death, where
 * derived classes can use ShowPlayerKill and InvokeEvents. The zones depend on the order of
 * DamageAreaColliders, and lastColliderHit must be set before a kill is shown.
 */
#include "game/battle/units/enemy_damageable.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"

using Enemy::Nav_AI::NavTroopController;
using Managers::XpManager;
using XpType = Managers::XpPair::XpType;

namespace {

constexpr float OutlineSeconds = 0.4f;

float MultiplierOf(DamageType zone) {
    return zone == DamageType::HeadShot ? 3 : zone == DamageType::LegShot ? 0.5f : 1;
}

}  // namespace

DEFINE_TYPE(EnemyDamageable) {
    FIELD(DamageAreaColliders);
    FIELD(showHeadshotNotification);
    FIELD(headShot);
    FIELD(bodyShot);
    FIELD(legShot);
    FIELD(onHitColor);
    FIELD(onDeathColor);
    FIELD(OnDeath);
    FIELD(lastColliderHit).RunTime();
}

void EnemyDamageable::CountOne(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Managers::StatisticsManager::Instance()->ChangeDeltaInteger(key, 1);
}

// A hit of 40 becomes 120 on the head and 20 on the legs, and stays 40 on the body or on a unit
// without zones.
void EnemyDamageable::TakeHitIn(DamageType zone, float damage, DamageSource source) {
    const float zonedDamage = MultiplierOf(zone) * damage;
    PlayHitReaction(zone);
    if (source == DamageSource::Player && zonedDamage > 0) CheckOutlineFlash(onHitColor);
    CountOne({"CurrentHits"});
    TakeDamage(zonedDamage, source, zone);
}

DamageType EnemyDamageable::ZoneOf(Ref<Collider> collider) const {
    if (!HasZones()) return DamageType::None;
    if (collider == DamageAreaColliders.front()) return DamageType::HeadShot;
    // Any collider other than the first and last counts as body, even one missing from the list.
    return collider == DamageAreaColliders.back() ? DamageType::LegShot : DamageType::BodyShot;
}

void EnemyDamageable::PlayHitReaction(DamageType zone) {
    const auto soldier = Get<NavTroopController>();
    if (!soldier) return;
    if (zone == DamageType::HeadShot) {
        soldier->DamageTakenHead();
    } else {
        soldier->DamageTakenBody();
    }
}

void EnemyDamageable::CheckOutlineFlash(Color color) {
    const auto outline = Get<Outline>();
    if (!outline) return;
    // Without this, a flash started at 0 s would switch off at 0.4 s a second one begun at 0.3 s.
    _outlineFlashRoutine.Stop();
    outline->color = color;
    _outlineFlashRoutine = StartRoutine(FlashOutline(outline));
}

Routine EnemyDamageable::FlashOutline(Ref<Outline> outline) {
    outline->SetEnabled(true);
    co_await Seconds(OutlineSeconds);
    outline->SetEnabled(false);
}

void EnemyDamageable::CheckDeath(DamageSource source, DamageType type) {
    // The markers close and Death runs only if TryDie succeeds.
    if (!TryDie()) return;
    CloseCompassPoint();
    CloseHpBar();
    Death(source, type);
}

void EnemyDamageable::ShowPlayerKill() {
    CheckOutlineFlash(onDeathColor);
    // Units without zones flash but show no XP text.
    if (!HasZones()) return;
    const XpType earned = lastColliderHit == DamageAreaColliders.front() ? XpType::HeadShot : XpType::EnemyKilled;
    CreateFloatingText(fmt::format("+{}", XpManager::Instance()->GetXpAmount(earned)), Node());
}

void EnemyDamageable::InvokeEvents(DamageSource source) {
    EnemyDiedWithSource.Raise(source);
    EnemyDied.Raise();
}
