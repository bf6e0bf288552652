#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/damage_kinds.h"
#include "game/core/pools/pool_object.h"

class Collider;
class CompassPoint;
class Slider;

/// Whatever can be hit: it keeps the hit points, and leaves dying to its subclass.
class Damageable : public Component, public IPoolable {
    DECLARE_TYPE(Damageable, Component);

public:
    enum class TargetType { Soft, Hard, Ally, PlayerDestructable };
    static constexpr float UntilEnded = -1;

    /// The one on the collider's own node, else the one that a DamageableReference there names.
    static Ref<Damageable> BehindCollider(Ref<Collider> collider);

    float MaxHP() const { return maxHp; }
    float CurrentHP() const { return _currentHp; }
    bool IsDead() const { return _isDead; }
    bool IsOneOf(const std::vector<TargetType>& kinds) const;
    bool WillDieOnDamage(float damage) const { return damage >= _currentHp; }

    virtual void TakeDamage(float damage, DamageSource source, DamageType type);
    virtual void TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType type);
    void InstaDeath(DamageSource source);
    virtual void BecomeImmune(float duration);
    virtual void EndImmune() { IsImmune = false; }
    virtual void ResetHp() { _currentHp = maxHp; }
    virtual void ResetDamagable();
    virtual void OpenHpBar();
    virtual void CloseHpBar();
    virtual void OpenCompassPoint() {}
    virtual void CloseCompassPoint() {}
    void OnGoToPool() override;
    void OnPoolSpawn() override;

    TargetType targetType = TargetType::Soft;
    Ref<Slider> hpBar;
    bool IsImmune = false;
    Binding<> OnDamageTaken;
    Binding<> OnDamageTakenFromPlayer;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void GetCompassPoint();
    virtual void SetupHpBar();
    virtual void UpdateHpBar();
    virtual void CheckDeath(DamageSource source, DamageType type) = 0;
    virtual void Death(DamageSource source, DamageType type) = 0;

    /// Marks it dead and says so, the first time that it is found below one hit point.
    [[nodiscard]] bool TryDie();
    void CreateFloatingText(const std::string& content, Ref<SceneNode> target);
    void SendObjectToPool();

    float maxHp = 100;
    bool startsActive = false;
    bool _isDead = false;
    float _currentHp = 0;
    Ref<CompassPoint> compassPoint;
};

/// Lets a collider on another node of a unit stand for its Damageable.
class DamageableReference : public Component {
    DECLARE_TYPE(DamageableReference, Component);

public:
    Ref<Damageable> damageable;
};
