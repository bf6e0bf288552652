/*
 * Runs the soldier's routines for the chase and motorcycle fights. StartAttackTruckRoutine puts
 * its routine in the command slot, so the next command replaces it, while EnterMotorcycleRoutine
 * starts one beside that slot. Both turn him to the player and wait for random times between
 * shots. Showing a shot and hurting the player are separate steps: ShootTowardsPlayer does the
 * first, HitPlayer the second.
 */
#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/vehicles/chase_manager.h"
#include "game/battle/units/vehicles/motorcycle_manager.h"

namespace Enemy::Nav_AI {
namespace {
constexpr Vec2 RoadsidePause{0.5f, 2};
constexpr float LeftBehindDamage = 1000;
}  // namespace

float NavTroopController::DistanceToPlayer() const {
    return Distance(Node()->Position(), Managers::LevelManager::Instance()->PlayerPosition());
}

void NavTroopController::HitPlayer(int32_t damage) {
    Log::Info("shot player");
    HurtPlayer(damage, true);
}

void NavTroopController::StartAttackTruckRoutine() {
    if (troopType == TroopTypes::Rocketeer) RunCommand(AttackTruckRocketeer());
    if (troopType == TroopTypes::Rifleman) RunCommand(ChaseRifleman());
}

Routine NavTroopController::AttackTruckRocketeer() { co_await Seconds(1); }

Routine NavTroopController::ChaseRifleman() {
    const Ref<Game::ChaseManager> chase = Game::ChaseManager::Instance();
    ChangeMovementMode(MovementModes::Crouch);
    co_await Seconds(RandomFloatFromVector(chase->CrouchDelayInterval));
    while (true) {
        co_await Seconds(RandomFloatFromVector(chase->StandDelayInterval));
        ChangeMovementMode(MovementModes::Stand);
        const Vec2Int shotRange{ToInt(chase->ShotsPerStandup.x), ToInt(chase->ShotsPerStandup.y)};
        for (int32_t shots = RandomIntFromVector(shotRange); shots > 0; --shots) {
            Face(Aim::Player);
            co_await Seconds(RandomFloatFromVector(chase->ChangeTargetInterval));
            Face(Aim::Player);
            while (DistanceToPlayer() > chase->MinimumDistanceToShoot) co_await Seconds(chase->WaitTimeIfOutOfDistance);
            ShootTowardsPlayer();
            // The last shot of a volley is the one that hurts: of three, those at shots 3 and 2
            // are mere show, and the one at 1 hits.
            if (shots == 1) HitPlayer(chase->DamagePerShot);
        }
        ChangeMovementMode(MovementModes::Crouch);
    }
}

void NavTroopController::EnterMotorcycleRoutine(Vec3 targetPoint, Vec2 shootDistanceRandomness, float moveDelay,
                                                Vec2 moveDelayRandomness) {
    StepOnToMesh();
    // Kept out of RunCommand, because Arrive calls StartNextCommand, which stops the command slot
    // and would end this routine halfway.
    StartRoutine(MotorcycleRiflemanRoutine(targetPoint, shootDistanceRandomness, moveDelay, moveDelayRandomness));
}

Routine NavTroopController::MotorcycleRiflemanRoutine(Vec3 targetPoint, Vec2 shootDistanceRandomness, float moveDelay,
                                                      Vec2 moveDelayRandomness) {
    Face(Aim::Player);
    co_await Seconds(moveDelay + RandomFloatFromVector(moveDelayRandomness));
    // Zero means that he has nowhere to walk and fights from where he stands.
    if (targetPoint != Vec3::Zero) {
        _tam->SetWalking(true);
        // OnFrame measures arrival against this point and skips a zero one, so without it the wait
        // below would not end.
        _curTargetPoint = targetPoint;
        NavMove(targetPoint, false);
        co_await Until([this] { return _targetPointReached; });
    }
    co_await Seconds(Random::Range(0.0f, 2.0f));
    Face(Aim::Player);
    co_await Seconds(Random::Range(0.5f, 1.0f));
    co_await HarassUntilPassed(RandomFloatFromVector(shootDistanceRandomness));

    ShootTowardsPlayer();
    HitPlayer(MotorcycleManager::Instance()->MotorcycleEnemyTroopDamage());
    _health->TakeDamage(LeftBehindDamage, DamageSource::None, DamageType::None);
}

// Returns once the player is getting farther away. Readings of 40, 30 and 35 end it at the third,
// since 35 > 30. The shots in between do no damage.
Routine NavTroopController::HarassUntilPassed(float shootingDistance) {
    // Infinity keeps the first reading from counting as moving away.
    for (float lastDistance = std::numeric_limits<float>::infinity();;) {
        Face(Aim::Player);
        co_await Seconds(RandomFloatFromVector(RoadsidePause));
        const float distance = DistanceToPlayer();
        if (distance > lastDistance) co_return;
        if (distance < shootingDistance && Random::Fraction() < 0.5f) ShootTowardsPlayer();
        lastDistance = distance;
    }
}

}  // namespace Enemy::Nav_AI
