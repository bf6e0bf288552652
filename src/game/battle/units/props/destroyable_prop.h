#pragma once

#include "game/battle/units/blast.h"

class SoundClip;

namespace Props {

/// A prop that blows up when it is shot, and takes what stands around it along.
class DestroyableProp : public Damageable {
    DECLARE_TYPE(DestroyableProp, Damageable);

public:
    void TakeDamage(float damage, DamageSource source, DamageType type) override;
    void TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType type) override;

    bool WeaponTestScene() const { return weaponTestScene; }
    float ReviveTime() const { return reviveTime; }

protected:
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;
    virtual void DealDamage();
    virtual void SetGroupKill(int32_t groupKill);
    virtual void Revive();
    Blast AreaBlast() const;

    std::shared_ptr<SoundClip> explosionSoundEffect;
    Template explosionVisualEffect;
    std::vector<TargetType> dealsDamageTo;
    bool _groupKillMade = false;

private:
    void ShowIntact(bool intact);
    Routine ReviveRoutine();

    float aoeDamage = 0;
    float aoeDamageRadius = 0;
    float explosionVisualScaleMultiplier = 1;
    Ref<SceneNode> beforeExplosion;
    /// Without one the prop is removed when it explodes.
    Ref<SceneNode> afterExplosion;
    Ref<SceneNode> damageAreaCenter;
    /// It comes back after `reviveTime`.
    bool weaponTestScene = false;
    float reviveTime = 0;
};

}  // namespace Props
