/*
 * Drives a tank along its route and through its attacks. ObeyNode hands the tank to the command on
 * a node, and that command calls back into the speed, turret and attack methods here. An attack
 * switches the movement modules off and starts a coroutine that reloads, aims and fires.
 * FireCannon and Reload share _reloaded, which makes a shot cost a reload before the next one. The
 * engine's sound and shaking are switched separately, through RunEngine.
 */
#include "game/battle/units/vehicles/tank_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/cameras/camera_shake.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/rocket_launcher.h"
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_restrictions.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/routes/route_trigger.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/vehicles/tank_command.h"
#include "game/battle/units/vehicles/tank_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"

namespace {

// Lifts the aim for allies and fake targets, whose positions are used as the base; shots at the
// player go without it.
constexpr Vec3 AboveGround{0, 0.5f, 0};
constexpr float MotorImpulse = 0.09f;
constexpr float LeisurelyTurnSeconds = 6;
constexpr float PauseAfterFakeShot = 2;
constexpr float ExplosionVolume = 1.3f;

// Tests the reference first, because an ally's node may vanish while an attack coroutine is
// waiting. A node that still exists must carry a Damageable.
bool IsAlive(Ref<SceneNode> ally) { return ally && !ally->Get<Damageable>()->IsDead(); }

}  // namespace

DEFINE_TYPE(TankController) {
    type.Needs<ImpulseSource>();
    FIELD(tankTurret).Required();
    FIELD(tankCannon).Required();
    FIELD(blownTank);
    FIELD(explosionFx);
    FIELD(tankCannonFire).Required();
    FIELD(tankExplosion);
    FIELD(normalSpeed);
    FIELD(turretTurnTime);
    FIELD(reloadTime);
    FIELD(extraDelayBeforeShot);
    FIELD(fireImpulseForce);
    FIELD(Fired);
}

void TankController::OnCreate() {
    RouteBasedEnemyController::OnCreate();
    SetRoute(currentRoute);
    UpdateTargets();
    ChangeSpeed(normalSpeed);
    StartRoutine(MotorShake());
}

void TankController::OnPoolSpawn() {
    ChangeSpeed(normalSpeed);
    UpdateTargets();
    _rmm->ResetPause();
    // An attack in the tank's previous life may have left both modules switched off.
    EnableMovers(true);
    RunEngine(true);
    StopAllRoutines();
}

void TankController::ObeyNode(Route& node) {
    // A node may carry a command, a trigger, both or neither. The command goes first, so the
    // trigger sees a tank that has already taken its orders.
    if (const auto command = node.Get<TankCommand>()) command->ApplyCommand(Node());
    if (const auto trigger = node.Get<ARouteTrigger>()) trigger->OnRouteTrigger(this);
}

bool TankController::IsBarred(RouteRestrictions& restrictions) {
    return restrictions.OneTimeUse() || restrictions.tankCantEnter;
}

void TankController::StopMovement() {
    RouteBasedEnemyController::StopMovement();
    RunEngine(false);
}

void TankController::StartMovement() {
    RouteBasedEnemyController::StartMovement();
    RunEngine(true);
}

// Without a movement module the speed is dropped, not kept for later.
void TankController::ChangeSpeed(float speed) {
    if (_rmm) _rmm->MoveSpeed = speed;
}

void TankController::RunEngine(bool running) {
    isShaking = running;
    if (const auto engine = Get<AudioSource>()) engine->SetEnabled(running);
}

// Unlike StopMovement, this leaves the engine alone, so a tank that halts to attack goes on
// humming and shaking.
void TankController::EnableMovers(bool enable) {
    _rmm->SetEnabled(enable);
    _rrm->SetEnabled(enable);
}

Routine TankController::MotorShake() {
    while (true) {
        co_await Seconds(1);
        // The loop keeps running while the engine is off, so RunEngine only has to flip the flag,
        // and shaking resumes at the next one-second tick.
        if (isShaking) Get<ImpulseSource>()->GenerateImpulse(MotorImpulse);
    }
}

// Turret and cannon get the same point and time, so that they move as one.
void TankController::TurnTurret(Vec3 point, float time) {
    tankTurret->TurnTowardsWithTime(point, time);
    tankCannon->TurnTowardsWithTime(point, time);
}

void TankController::TurnTurret(Ref<SceneNode> target) { TurnTurret(target->Position(), LeisurelyTurnSeconds); }

void TankController::FireCannon(Vec3 point, bool targetIsPlayer) {
    // From here on the next Reload has to wait the full reloadTime.
    _reloaded = false;
    Get<Enemy::Nav_AI::RocketLauncher>()->LaunchRocket(point, targetIsPlayer, false);
    tankCannonFire->Play();
    Get<ImpulseSource>()->GenerateImpulse(fireImpulseForce);
    Fired.Raise();
}

void TankController::ReachedAttackPosition() {
    EnableMovers(false);
    StartRoutine(TankAttack());
}

void TankController::ReachedFakeAttackPosition() {
    EnableMovers(false);
    StartRoutine(TankFakeAttack());
}

// Returns at once if the last round was never fired, for instance because its target died during
// aiming. A new tank starts unloaded and so waits before its first shot.
Routine TankController::Reload() {
    if (_reloaded) co_return;
    co_await Seconds(reloadTime);
    _reloaded = true;
}

Routine TankController::TankAttack() {
    // A new ally is drawn for each round, and the loop ends when none is left to draw.
    while (const Ref<SceneNode> ally = ShootingTrackerSingleton::Instance()->RandomAlly()) {
        co_await Reload();
        // The ally may have died during the reload, and again during the aiming, hence the two
        // checks. If it did, the round is kept and the next ally gets it without another reload.
        if (IsAlive(ally)) TurnTurret(ally->Position(), turretTurnTime);
        co_await WhileAiming();
        // With a reload of 3 s, a turn of 2 s and an extra delay of 0.5 s, shots come 5.5 s apart.
        if (IsAlive(ally)) FireCannon(ally->Position() + AboveGround, false);
    }
    const Ref<SceneNode> player = Managers::LevelManager::Instance()->PlayerTransform();
    // Has no exit: once the tank has turned on the player, it goes back neither to allies nor to
    // its route until the coroutine is stopped from outside.
    while (true) {
        co_await Reload();
        TurnTurret(player->Position(), turretTurnTime);
        co_await WhileAiming();
        FireCannon(player->Position(), true);
    }
}

// Fires a single shot at scenery, waits two seconds and then lets the tank drive on, whereas
// TankAttack never switches the movers back on.
Routine TankController::TankFakeAttack() {
    const Ref<SceneNode> target = ExtraManagers::TankManager::Instance()->RandomFakeTarget();
    co_await Reload();
    TurnTurret(target->Position(), turretTurnTime);
    co_await WhileAiming();
    FireCannon(target->Position() + AboveGround, false);
    co_await Seconds(PauseAfterFakeShot);
    EnableMovers(true);
}

void TankController::BlowUp() {
    AudioManager::Instance()->PlayCombatAudio(tankExplosion, AudioManager::PlayMode::Single, ExplosionVolume);
    const auto pools = Utilities::ObjectPooler::Instance();
    // The effect keeps the rotation of its own template, while the wreck takes the tank's, so that
    // it lies as the tank stood. The tank itself is not removed here.
    pools->Spawn(explosionFx, Node()->Position(), explosionFx.Root()->LocalRotation());
    pools->Spawn(blownTank, Node()->Position(), Node()->WorldRotation());
}
