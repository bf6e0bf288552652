#pragma once

#include "engine/physics/collider.h"
#include "game/battle/units/damageable.h"

class SoundClip;
namespace Player::WeaponSystem {
class Weapon;
}

namespace Player::AmmunitionSystem {

/// A pooled projectile of the player's: it flies in real time, hurts what it touches and shows where it struck.
class Ammunition : public Component, public IPoolable, public ContactListener {
    DECLARE_TYPE(Ammunition, Component);

public:
    /// Starts the flight, once the gun has set the direction, spread and damage.
    virtual void GoLive();
    virtual void DestroyBullet();
    void OnGoToPool() override { CancelCall(&Ammunition::DestroyBullet); }
    void OnPoolSpawn() override {}

    float Velocity() const { return velocity; }
    const std::vector<Damageable::TargetType>& DealsDamageTo() const { return dealsDamageTo; }

    Vec3 ZeroedDirection;
    Vec3 SpreadDirection;
    float Damage = 0;
    Ref<WeaponSystem::Weapon> ParentWeapon;
    std::function<void()> DestroyCallback;
    bool IsCollided = false;

protected:
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    virtual float GetVelocityMultiplier() const { return 1 / Time::Scale(); }
    virtual void CheckDamageableTarget(Ref<Collider> other);
    virtual void DealDamage(Ref<Damageable> damageable, Ref<Collider> hitCollider);
    /// Without a collider it shows below the projectile.
    virtual void ShowEffect(Ref<Collider> other);
    virtual void DoExplosiveDamage();
    virtual void ShowExplosiveAmmoFX(Vec3 position);
    virtual void SetGroupKill(int32_t groupKill);

    /// Points along the zeroed direction, turned by the spread, and ends after that many seconds.
    void TakeOff(float secondsToLive);
    /// Says whether this is the flight's first contact, and notes where it was.
    [[nodiscard]] bool RegisterContact();
    void Advance(float distance) { Node()->Translate(Vec3::Forward * distance); }
    static bool IsExplosiveAmmoActive();
    static Ref<SceneNode> SpawnEffect(const Template& effect, Vec3 position);

    float velocity = 100;
    float lifeTime = 3;
    float maxRange = 1000;
    /// Degrees for each unit of spread.
    float SpreadMultiplier = 15;
    Vec3 HitPoint;

private:
    const Template& ImpactEffectOn(Ref<Collider> other) const;

    std::vector<Damageable::TargetType> dealsDamageTo;
    float explosiveAmmoRadius = 3;
    Template impactFxSand;
    Template impactFxWater;
    Template impactExplosion;
    Template impactTier3;
    std::shared_ptr<SoundClip> explosiveAmmoSound;
    Vec3 bigFxScale{2, 2, 2};
    Vec3 defaultFxSpawnMargin{0, -2, 0};
};

}  // namespace Player::AmmunitionSystem
