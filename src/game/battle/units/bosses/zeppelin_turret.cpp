#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/bosses/zeppelin_boss_controller.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy {

using Managers::LevelManager;

/// One of the zeppelin's guns: it turns on the player while he is within its arc, and fires in bursts.
class ZeppelinTurret : public Component {
    DECLARE_TYPE(ZeppelinTurret, Component);

public:
    void OnDeath();
    /// Aims at a point, until the next frame aims at the player again.
    void RotateTo(Vec3 point);

private:
    static constexpr float ArcDegrees = 55;
    static constexpr float AimedDegrees = 45;
    static constexpr int32_t BurstLength = 20;
    static constexpr int32_t RoundsPerHit = 5;

    static bool IsCombatEnded() { return LevelManager::Instance()->IsCombatEnded(); }
    static Vec3 VehiclePosition() { return LevelManager::Instance()->PlayerVehicleTransform()->Position(); }
    static float CalculateTurretWaitTime();

    void OnStart() override;
    void OnFrame() override;
    void Rotate();
    Routine CheckFiring();
    Routine AutomaticFire(int32_t burstCount);
    void Shoot(bool damage);

    Ref<ParticleSystem> smokeParticle;
    Ref<ParticleSystem> fireParticle;
    Ref<SceneNode> shootingPoint;
    Template bulletTemplate;
    /// Degrees a frame.
    float rotationSpeed = 0.5f;
    Vec3 aimForwardMargin{0, 0, 250};

    Rotation _targetQuaternion;
    Vec3 _forwardNormalDirection;
    bool _lookingAtPlayer = false;
    bool _isShooting = false;
};

DEFINE_TYPE(ZeppelinTurret) {
    FIELD(smokeParticle).Required();
    FIELD(fireParticle).Required();
    FIELD(shootingPoint).Required();
    FIELD(bulletTemplate).Required();
    FIELD(rotationSpeed);
    FIELD(aimForwardMargin);
    OPERATION(OnDeath);
    OPERATION(RotateTo);
    FIELD(_targetQuaternion).RunTime();
    FIELD(_lookingAtPlayer).RunTime();
}

void ZeppelinTurret::OnStart() {
    _forwardNormalDirection = Node()->Forward();
    StartRoutine(CheckFiring());
}

void ZeppelinTurret::OnFrame() {
    if (!IsCombatEnded()) Rotate();
}

void ZeppelinTurret::Rotate() {
    const Vec3 toVehicle = VehiclePosition() - Node()->Position();
    _targetQuaternion = Rotation::Look(toVehicle);
    if (Angle(toVehicle, _forwardNormalDirection) < ArcDegrees) {
        Node()->SetWorldRotation(RotateTowards(Node()->WorldRotation(), _targetQuaternion, rotationSpeed));
    }
    // The flag flips: set only when it was clear and the gun is aimed, cleared when it was set. Aimed at the vehicle,
    // it is up on every other frame, so with frames of uneven length the firing check finds it on about half its
    // checks; the turrets' fire rates are tuned on that. At a steady frame rate the checks fall on frames of one
    // parity, and a gun finds it on each check or on none until it loses its aim.
    _lookingAtPlayer = !_lookingAtPlayer && Angle(toVehicle, Node()->Forward()) < AimedDegrees;
}

void ZeppelinTurret::RotateTo(Vec3 point) {
    const Vec3 direction = point - Node()->Position();
    if (direction != Vec3::Zero) _targetQuaternion = Rotation::Look(direction);
}

float ZeppelinTurret::CalculateTurretWaitTime() {
    return (1000 - ZeppelinBossController::Instance()->CurrentTurretFirerate()) / 500 * 2;
}

Routine ZeppelinTurret::CheckFiring() {
    while (!IsCombatEnded()) {
        if (_lookingAtPlayer && !_isShooting) StartRoutine(AutomaticFire(BurstLength));
        co_await Seconds(CalculateTurretWaitTime());
    }
}

Routine ZeppelinTurret::AutomaticFire(int32_t burstCount) {
    _isShooting = true;
    Cadence cadence;
    for (int32_t left = burstCount; left > 0; --left) {
        Shoot(left % RoundsPerHit == 0 && !IsCombatEnded());
        if (left > 1)
            co_await cadence.Seconds(ZeppelinBossController::Instance()->CurrentZeppelinTurretShootInterval());
    }
    _isShooting = false;
}

void ZeppelinTurret::Shoot(bool damage) {
    const Vec3 muzzle = shootingPoint->Position();
    Utilities::ObjectPooler::Instance()->Spawn(bulletTemplate, muzzle,
                                               Rotation::Look(VehiclePosition() + aimForwardMargin - muzzle));
    if (!damage) return;
    const int32_t hit = ZeppelinBossController::Instance()->CurrentZeppelinTurretDamage();
    Player::PlayerManagerSingleton::Instance()->TakeDamage(hit, true, Node());
}

void ZeppelinTurret::OnDeath() {
    StopAllRoutines();
    SetEnabled(false);
    smokeParticle->Play();
    fireParticle->Play();
}

}  // namespace Enemy
