/*
 * Flies the bomber and drops its bombs. Each attack runs CarpetBomb, which takes bombs from the
 * pool and marks a single one as live. Alongside it, WatchAllies looks for allied anti-air guns
 * and damages them directly, without a bomb. Both kinds of damage use the bomberDamage of the
 * PlaneManager.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/aircraft/plane.h"
#include "game/battle/units/aircraft/plane_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Aircraft {

using Managers::PlaneManager;
using Player::AmmunitionSystem::Ammunitions::FreeFallBomb;

/// A bomber's bomb: if it is a live one, it hurts the player wherever it lands.
class EnemyAircraftBomb : public FreeFallBomb {
    DECLARE_TYPE(EnemyAircraftBomb, FreeFallBomb);

public:
    void OnPoolSpawn() override {
        // The base goes first, so that the drop speed set below is the one that stays.
        FreeFallBomb::OnPoolSpawn();
        Get<RigidBody>()->velocity = Vec3::Down * DropSpeed;
        // One that misses the solid ground must not fall for ever.
        CallAfter(lifeTime, &Ammunition::DestroyBullet);
    }

    bool DealsDamage = false;

private:
    static constexpr float DropSpeed = 20;

    void CheckDamageableTarget(Ref<Collider>) override {
        // The flag is set after the spawn, by DropBomb. A bomb from the pool may still carry the
        // value of its last use, so each drop has to set it.
        if (!DealsDamage) return;
        Player::PlayerManagerSingleton::Instance()->TakeDamage(PlaneManager::Instance()->bomberDamage, false, {});
    }
};

DEFINE_TYPE(EnemyAircraftBomb) {}

/// A bomber, which lays a short carpet of bombs on the player and batters the allied guns that it passes.
class BomberPlane : public Plane {
    DECLARE_TYPE(BomberPlane, Plane);

public:
    void OnPoolSpawn() override;

private:
    static constexpr float AllyCheckInterval = 0.3f;
    static constexpr float AllyCooldown = 12;
    static constexpr float BombBayDepth = 5;
    // Counted from 0, so it is the second bomb of an attack that hurts. With bombsPerAttack at 1
    // no bomb would be live.
    static constexpr int32_t LiveBomb = 1;

    void OnFrame() override;
    void Attack() override { StartRoutine(CarpetBomb()); }
    std::string_view KillCounter() const override { return "CurrentPlayerKillsBombPlaneCount"; }
    Routine WatchAllies();
    void CheckAllyTarget();
    Routine CarpetBomb();
    void DropBomb(bool dealsDamage);
    void ShowHalfDamageEffects();

    int32_t bombsPerAttack = 3;
    float timeIntervalBetweenBombs = 0.5f;
    float distanceToAttackAllies = 250;
    bool _onAllyAttackCooldown = false;
};

DEFINE_TYPE(BomberPlane) {
    FIELD(bombsPerAttack);
    FIELD(timeIntervalBetweenBombs);
    FIELD(distanceToAttackAllies);
}

void BomberPlane::OnPoolSpawn() {
    Plane::OnPoolSpawn();
    Launch(enginePowerVariation.x);
    // A plane from the pool may have gone down during its cooldown, so the flag is reset before
    // the watch starts.
    _onAllyAttackCooldown = false;
    StartRoutine(WatchAllies());
}

void BomberPlane::OnFrame() {
    Plane::OnFrame();
    // Checked in each frame, so smoke that has stopped starts again while the health stays at half
    // or below.
    if (IsRunning() && _hpController->CurrentHP() <= _hpController->MaxHP() / 2) ShowHalfDamageEffects();
}

void BomberPlane::ShowHalfDamageEffects() {
    // Without the check, Play would be called again in each frame.
    if (!blackSmoke->IsPlaying()) blackSmoke->Play();
}

// Ends with the plane's death, so each spawn has to start it anew.
Routine BomberPlane::WatchAllies() {
    while (!_hpController->IsDead()) {
        if (!_onAllyAttackCooldown) CheckAllyTarget();
        co_await RealSeconds(AllyCheckInterval);
    }
}

void BomberPlane::CheckAllyTarget() {
    const Ref<SceneNode> gun = ShootingTrackerSingleton::Instance()->GetClosestAllyAntiAir(Node());
    // Leaving here starts no cooldown, so the next look comes after 0.3 seconds. Only a hit brings
    // the pause of 12.
    if (!gun || Distance(gun->Position(), Node()->Position()) > distanceToAttackAllies) return;
    gun->Get<Damageable>()->TakeDamage(static_cast<float>(PlaneManager::Instance()->bomberDamage), DamageSource::None,
                                       DamageType::None);
    _onAllyAttackCooldown = true;
    CallAfter(AllyCooldown, [this] { _onAllyAttackCooldown = false; });
}

// With 3 bombs and an interval of 0.5, they fall at 0, 0.5 and 1 second, and the live one is that
// at 0.5.
Routine BomberPlane::CarpetBomb() {
    for (int32_t dropped = 0; dropped < bombsPerAttack; ++dropped) {
        DropBomb(dropped == LiveBomb);
        co_await Seconds(timeIntervalBetweenBombs);
    }
}

void BomberPlane::DropBomb(bool dealsDamage) {
    // Measured along the plane's own up axis, so the bombs leave from its belly even when it
    // banks.
    const Vec3 bay = Node()->Position() - Node()->Up() * BombBayDepth;
    const auto bomb = Utilities::ObjectPooler::Instance()->Spawn("EnemyAircraftBomb", bay);
    bomb->Get<EnemyAircraftBomb>()->DealsDamage = dealsDamage;
}

}  // namespace Enemy::Aircraft
