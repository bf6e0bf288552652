#pragma once

#include "game/battle/units/aircraft/plane.h"

class AudioSource;

namespace Enemy::Aircraft {

/// The base of the fighters: an attack is a salvo of tracers from both wings, with a few real hits.
class StrafingPlane : public Plane {
    DECLARE_TYPE(StrafingPlane, Plane);

protected:
    StrafingPlane() = default;
    void Attack() override;
    void ResetCooldown() override;
    void CrashToGround() override;
    std::string_view KillCounter() const override { return "CurrentPlayerKillsFighterPlaneCount"; }

    /// What the salvo is aimed at; an empty one ends it.
    virtual Ref<SceneNode> SalvoTarget() const = 0;
    virtual void HitTarget() = 0;
    /// Only the tracers and hits of an attack, without the shot at the allied guns.
    void FireSalvo();
    /// Runs the engine at that multiple of its least power, but only while the plane is near level.
    void Throttle(float factor);

private:
    void DoVisualAttack();
    void DoRealAttack();

    int32_t visualAttackCount = 10;
    int32_t realAttackCount = 2;
    Ref<AudioSource> cannonAudioSource;
    std::shared_ptr<SoundClip> cannonSound;
    Ref<SceneNode> leftCannon;
    Ref<SceneNode> rightCannon;
    int32_t _visualAttackCounter = 0;
    int32_t _realAttackCounter = 0;
};

}  // namespace Enemy::Aircraft
