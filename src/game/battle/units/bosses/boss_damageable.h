#pragma once

#include "game/battle/units/enemy_damageable.h"

class Image;
class Text;

/// A boss soldier's health, cut into equal steps: no hit takes him past the next one, and each interrupts him.
class BossDamageable : public EnemyDamageable {
    DECLARE_TYPE(BossDamageable, EnemyDamageable);

public:
    void TakeDamage(float damage, DamageSource source, DamageType type) override;
    void TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType type) override;
    void BecomeImmune(float duration) override;
    void EndImmune() override;
    void ChangeStateText(std::string topBarText);
    void StartedRunning();

    Binding<> OnBreakPoint2;

private:
    void OnCreate() override;
    void Death(DamageSource source, DamageType type) override;
    void PlayZoneSound(DamageType zone) const;
    bool BreakPointsFinished() const { return breakPointsPassed >= breakPointCount; }
    void SetNextBreakPoint();
    void CheckBreakPoint();
    void OnBreakPointReached();

    int32_t breakPointCount = 0;
    Ref<Image> hpBarFill;
    Color immuneFillColor;
    Ref<Text> barTopText;
    float enableHpBarAfterStartDelay = 0;
    float disableHpBarAfterRunDelay = 0;
    std::vector<DamageSource> damageSourcesToIgnore;

    /// The hit points at which he stops next.
    int32_t currentBreakPoint = 0;
    int32_t breakPointsPassed = 0;
    Color defaultHpBarColor;
};
