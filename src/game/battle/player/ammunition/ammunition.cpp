/*
 * Carries a player's projectile from launch to impact and back to its pool. GoLive scales the
 * damage, and TakeOff aims the node and starts the timer of its lifetime. Each frame then moves it
 * forward until a trigger contact or the timer ends the flight. A contact deals direct or
 * explosive damage, shows its effect and returns the projectile; RegisterContact has to come
 * first, because it stores the HitPoint that the later steps use.
 */
#include "game/battle/player/ammunition/ammunition.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/blast.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/progression/levels/level_progress_manager.h"

namespace Player::AmmunitionSystem {

using WeaponSystem::WeaponManager;

DEFINE_TYPE(Ammunition) {
    type.Needs<Utilities::PoolObject>();
    FIELD(velocity);
    FIELD(lifeTime);
    FIELD(explosiveAmmoRadius);
    FIELD(impactFxSand).Required();
    FIELD(impactFxWater).Required();
    FIELD(impactExplosion).Required();
    FIELD(impactTier3);
    FIELD(explosiveAmmoSound);
    FIELD(maxRange);
    FIELD(dealsDamageTo);
    FIELD(SpreadMultiplier);
    FIELD(bigFxScale);
    FIELD(defaultFxSpawnMargin);
}

void Ammunition::GoLive() {
    // Multiplies in place, so Damage has to be set afresh before each launch; a second call on the
    // same value would apply the multiplier twice.
    Damage *= WeaponManager::Instance()->DamageMultiplier;
    TakeOff(lifeTime);
}

void Ammunition::TakeOff(float secondsToLive) {
    IsCollided = false;
    CallAfter(secondsToLive, &Ammunition::DestroyBullet);
    // The spread is the right-hand factor, so it turns within the zeroed direction's own frame. A
    // spread of 0.1 on one axis, at the default multiplier of 15, gives 1.5 degrees.
    Node()->SetWorldRotation(Rotation::Look(ZeroedDirection) * Rotation::Euler(SpreadDirection * SpreadMultiplier));
}

void Ammunition::DestroyBullet() {
    // Emptied before it is called, so the callback runs once at most and does not carry over to
    // the next use of the pooled object.
    if (DestroyCallback) std::exchange(DestroyCallback, nullptr)();
    Get<Utilities::PoolObject>()->GoToPool();
}

void Ammunition::OnFrame() {
    // At a scale of zero GetVelocityMultiplier would divide by zero. At 0.5 it returns 2, which
    // makes up for the slowed delta.
    if (Time::Scale() > 0) Advance(Time::Delta() * velocity * GetVelocityMultiplier());
}

bool Ammunition::RegisterContact() {
    // A flight can touch several colliders; the first one wins, and HitPoint keeps its place.
    if (std::exchange(IsCollided, true)) return false;
    HitPoint = Node()->Position();
    return true;
}

void Ammunition::OnTriggerEnter(Ref<Collider> other) {
    if (!RegisterContact()) return;
    if (IsExplosiveAmmoActive()) {
        // Takes the place of the direct hit, so the struck target is hurt by the blast alone.
        DoExplosiveDamage();
    } else {
        CheckDamageableTarget(other);
    }
    ShowEffect(other);
    DestroyBullet();
}

void Ammunition::CheckDamageableTarget(Ref<Collider> other) {
    const auto target = Damageable::BehindCollider(other);
    if (target && target->IsOneOf(dealsDamageTo)) DealDamage(target, other);
}

void Ammunition::DealDamage(Ref<Damageable> damageable, Ref<Collider> hitCollider) {
    damageable->TakeDamage(Damage, hitCollider, DamageSource::Player, DamageType::None);
}

void Ammunition::ShowEffect(Ref<Collider> other) {
    if (other) {
        SpawnEffect(ImpactEffectOn(other), HitPoint);
    } else {
        SpawnEffect(impactFxSand, Node()->Position() + defaultFxSpawnMargin);
    }
}

const Template& Ammunition::ImpactEffectOn(Ref<Collider> other) const {
    if (other->Node()->layer.Name() == "Water") return impactFxWater;
    const bool bestGrade = ParentWeapon && ParentWeapon->weaponItem->tier == Game::Inventory::Item::ItemGrade::Tier3;
    return impactTier3 && bestGrade ? impactTier3 : impactFxSand;
}

Ref<SceneNode> Ammunition::SpawnEffect(const Template& effect, Vec3 position) {
    // An effect plays by itself when it leaves its pool.
    const auto copy = Utilities::ObjectPooler::Instance()->Spawn(effect, position, effect.Root()->LocalRotation());
    // A pooled copy may still have the scale that ShowExplosiveAmmoFX gave it in an earlier use.
    if (copy) copy->SetLocalScale(effect.Root()->LocalScale());
    return copy;
}

bool Ammunition::IsExplosiveAmmoActive() { return WeaponManager::Instance()->ExplosiveDamageActivated; }

void Ammunition::DoExplosiveDamage() {
    SetGroupKill(Blast{HitPoint, explosiveAmmoRadius, Damage}.Hit(dealsDamageTo, Blast::Reach::OwnColliders));
    ShowExplosiveAmmoFX(HitPoint);
}

void Ammunition::ShowExplosiveAmmoFX(Vec3 position) {
    using Game::Levels::Level;
    const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
    const bool seenFromAbove = level && level->machineGunLevelSubType == Level::MachineGunLevelSubType::AirToGround;
    if (const auto blast = SpawnEffect(impactExplosion, position)) {
        blast->SetLocalScale(seenFromAbove ? bigFxScale : Vec3::One);
    }
    AudioManager::Instance()->PlayAudio(explosiveAmmoSound, AudioManager::PlayMode::Single, 1,
                                        Random::Range(0.55f, 1.0f));
}

void Ammunition::SetGroupKill(int32_t groupKill) { ReportGroupKill(groupKill); }

}  // namespace Player::AmmunitionSystem
