/*
 * Carries out a soldier's commands as timed routines. ExecuteCommand takes an order from outside,
 * and StartNextCommand starts the one stored in _nextCommand, usually on arrival at a region. One
 * command runs at a time in the slot that RunCommand fills and StopCurrentCommand empties, and
 * _curCommand tells which. Most routines draw their aim once, act, and then let CheckChangeRegion
 * decide between another round and a walk to a new region. Since allies can vanish during a wait,
 * targets are looked up or tested again after many of the pauses.
 */
#include "engine/base/random.h"
#include "game/battle/flow/goals/pass_limit_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/grenade_thrower.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/infantry/rocket_launcher.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/soldier_settings.h"

namespace Enemy::Nav_AI {

using Managers::LevelManager;

namespace {
constexpr float ChanceToAimAtPlayer = 0.2f;
constexpr float PassDamage = 10000;
constexpr float SniperAimSeconds = 2.1f;
/// So much of the pause between a sniper's shots is spent aiming.
constexpr float SniperPauseCut = 2;
constexpr float FlameRange = 20;
constexpr float FlameDamageToAlly = 50;
constexpr int32_t FlameDamageToPlayer = 10;
constexpr float PlayerBurnInterval = 0.05f;
constexpr float WalkingFireAngle = 18;
constexpr float RollSpeedFactor = 1.5f;
}  // namespace

void NavTroopController::ExecuteCommand(TroopCommands command) {
    switch (command) {
        case TroopCommands::None: return;
        // Walking fire and the roll return early, leaving _nextCommand and _targetPointReached
        // alone, so that the walk and the command due at its end go on.
        case TroopCommands::NaturalWalkingShoot: return RunCommand(NaturalWalkShootCommandRoutine(Aim::Allies));
        // Started outside the command slot, so the roll does not cut off a command that is
        // running.
        case TroopCommands::CombatRoll: StartRoutine(CombatRollRoutine()); return;
        case TroopCommands::Pass:
            ExtraManagers::PassLimitManager::Instance()->PassHappened();
            // Passing takes him out through his own health. StartNextCommand has no routine for
            // Pass, so below it merely stops what he was doing.
            _health->TakeDamage(PassDamage, DamageSource::None, DamageType::None);
            break;
        default: break;
    }
    _nextCommand = command;
    // Marks the walk as over; otherwise OnFrame could still call Arrive and start the same command
    // a second time.
    _targetPointReached = true;
    StartNextCommand();
}

void NavTroopController::StartNextCommand() {
    StopCurrentCommand();
    const Aim aim = DrawAim();
    switch (_nextCommand) {
        case TroopCommands::Shooting: return RunCommand(ShootCommandRoutine(aim));
        case TroopCommands::Waiting: return RunCommand(WaitCommandRoutine());
        case TroopCommands::Snipe: return RunCommand(SnipeCommandRoutine(aim));
        case TroopCommands::ThrowGrenade: return RunCommand(GrenadeCommandRoutine(aim));
        case TroopCommands::LaunchRocket: return RunCommand(LaunchRocketCommandRoutine(aim));
        case TroopCommands::Flame: return RunCommand(FlameCommandRoutine(aim));
        case TroopCommands::DockShoot: return RunCommand(DockShootRoutine());
        default: return;
    }
}

void NavTroopController::RunCommand(Routine routine) {
    // A routine whose handle was overwritten could no longer be stopped, and would fire beside the next.
    _curCommandRoutine.Stop();
    _curCommandRoutine = StartRoutine(std::move(routine));
}

void NavTroopController::StopCurrentCommand() {
    // A stopped flame routine does not reach its own FlameEnd, so the flame is put out here,
    // before _curCommand is cleared and the case can no longer be told.
    if (_curCommand == TroopCommands::Flame) _tam->FlameEnd();
    _curCommand = TroopCommands::None;
    _curCommandRoutine.Stop();
    _tam->CancelTriggers();
}

bool NavTroopController::CheckChangeRegion() {
    // With a chance of 0.1, a draw of 0.05 sends him off and one of 0.5 keeps him here.
    const bool leaves = Random::Fraction() < _chanceToChangeRegionAfterCommmand;
    if (leaves) MoveOn();
    return leaves;
}

// ChangeRegion normally gets to StopCurrentCommand through HeadFor, and so stops the very routine
// that called this. Callers therefore finish right after it.
void NavTroopController::MoveOn() {
    ChangeRegion(true);
    _curCommand = TroopCommands::None;
}

NavTroopController::Aim NavTroopController::DrawAim() const {
    // One draw in five goes to the player, and in the last stand every draw does.
    return Random::Fraction() < ChanceToAimAtPlayer || InLastStand ? Aim::Player : Aim::Allies;
}

void NavTroopController::Face(Aim aim) {
    const Ref<LevelManager> level = LevelManager::Instance();
    FaceTowards(aim == Aim::Player ? level->PlayerPosition() : level->DummyEnemyShootingPosition());
}

void NavTroopController::FireAt(Aim aim) {
    if (aim == Aim::Player) {
        ShootTowardsPlayer();
        // The player is hurt in the same step as the shot, with no test of a hit; a shot at the
        // allies is handed to the tracker with this soldier's _troopDamage.
        HurtPlayer(_playerDamage, true);
    } else {
        _tam->Shoot(true);
        ShootingTrackerSingleton::Instance()->EnemyShot(Node(), _troopDamage, false);
    }
}

void NavTroopController::ShootTowardsPlayer() { _tam->Shoot(true, LevelManager::Instance()->PlayerTransform()); }

void NavTroopController::HurtPlayer(int32_t damage, bool playSound) {
    Player::PlayerManagerSingleton::Instance()->TakeDamage(damage, playSound, Node());
}

Wait NavTroopController::BetweenShots(float less) const {
    // A sniper passes 2 as the cut, so a draw of 5 leaves a pause of 3, and his aiming of 2.1
    // seconds follows.
    return Seconds(RandomFloatFromVector(_secondBetweenShots) - less);
}

Ref<SceneNode> NavTroopController::ClosestAlly() const {
    return ShootingTrackerSingleton::Instance()->ClosestAlly(Node()->Position());
}

// Gives a fixed position and not a node, so a grenade or rocket goes to where the target stood
// when picked. Empty when no ally is left.
std::optional<Vec3> NavTroopController::PickBlastTarget(Aim aim) const {
    if (aim == Aim::Player) return LevelManager::Instance()->PlayerPosition();
    const Ref<SceneNode> ally = ShootingTrackerSingleton::Instance()->RandomAlly();
    return ally ? std::optional(ally->Position()) : std::nullopt;
}

Routine NavTroopController::ShootCommandRoutine(Aim aim) {
    do {
        StopMoving();
        ChangeMovementMode(MovementModes::Stand);
        _curCommand = TroopCommands::Shooting;
        Face(aim);
        co_await Seconds(aim == Aim::Player ? Random::Range(0.5f, 2.0f) : 1);
        for (int32_t shots = RandomIntFromVector(_shotsPerShooting); shots > 0; --shots) {
            FireAt(aim);
            co_await BetweenShots();
        }
    } while (!CheckChangeRegion());
}

Routine NavTroopController::WaitCommandRoutine() {
    _curCommand = TroopCommands::Waiting;
    Face(Aim::Allies);
    co_await Seconds(1);
    _tam->SetMovementState(TroopAnimationModule::Crouched);
    // After 1 + 5 = 6 seconds he leaves in any case, without the draw that ends most other
    // commands.
    co_await Seconds(5);
    MoveOn();
}

Routine NavTroopController::SnipeCommandRoutine(Aim aim) {
    do {
        StopMoving();
        _curCommand = TroopCommands::Snipe;
        // Asked before every shot, so the series ends early once the last ally is gone. The player
        // counts as a target throughout.
        const auto hasTarget = [&] { return aim == Aim::Player || ClosestAlly(); };
        if (aim == Aim::Player) {
            Face(aim);
        } else if (hasTarget()) {
            FaceTowards(ClosestAlly()->Position());
        }
        co_await Seconds(1);
        for (int32_t shots = RandomIntFromVector(_shotsPerShooting); shots > 0 && hasTarget(); --shots) {
            co_await BetweenShots(SniperPauseCut);
            _tam->Snipe();
            // The closest ally is looked up anew for each shot, and may be gone after the pause;
            // SnipeAlly then returns without firing.
            co_await (aim == Aim::Player ? SnipePlayer() : SnipeAlly(ClosestAlly()));
            co_await Seconds(1);
        }
        co_await Seconds(1);
    } while (!CheckChangeRegion());
}

Routine NavTroopController::SnipePlayer() {
    co_await Seconds(SniperAimSeconds);
    _tam->SpawnTroopBullet(LevelManager::Instance()->PlayerTransform(), false, 0);
    _tam->Flash();
    HurtPlayer(_playerDamage, true);
}

Routine NavTroopController::SnipeAlly(Ref<SceneNode> target) {
    if (!target) co_return;
    FaceTowards(target->Position());
    co_await Seconds(SniperAimSeconds);
    // He may have been removed while the sniper aimed, hence a second test here and a third before
    // the kill.
    if (!target) co_return;
    _tam->SpawnTroopBullet(target, false, 1);
    _tam->Flash();
    co_await Seconds(0.2f);
    // The kill comes 0.2 seconds after the bullet is spawned and does not depend on the bullet's
    // flight.
    if (target) target->Get<Damageable>()->InstaDeath(DamageSource::EnemySniper);
}

Routine NavTroopController::GrenadeCommandRoutine(Aim aim) {
    StopMoving();
    _curCommand = TroopCommands::ThrowGrenade;
    Face(Aim::Allies);
    co_await Seconds(3);
    const std::optional<Vec3> target = PickBlastTarget(aim);
    // With no ally to throw at, he takes up plain shooting as a new command and keeps his grenade.
    if (!target) co_return RunCommand(ShootCommandRoutine(aim));
    FaceTowards(*target);
    co_await Get<GrenadeThrower>()->WindUpAndThrow(*target, aim == Aim::Player);
    GrenadeUsed = true;
    co_await Seconds(4);
    // Awaited inside this routine, so the same handle still covers the shooting that follows the
    // throw.
    if (!CheckChangeRegion()) co_await ShootCommandRoutine(aim);
}

Routine NavTroopController::LaunchRocketCommandRoutine(Aim aim) {
    do {
        if (aim == Aim::Player) StopMoving();
        _curCommand = TroopCommands::LaunchRocket;
        _tam->SetMovementState(TroopAnimationModule::Crouched);
        Face(Aim::Allies);
        co_await Seconds(1);
        const std::optional<Vec3> target = PickBlastTarget(aim);
        // Starts the command over when there is no ally, which amounts to looking again after a
        // second.
        if (!target) co_return RunCommand(LaunchRocketCommandRoutine(aim));
        FaceTowards(*target);
        co_await Seconds(2);
        _tam->Reload();
        co_await Seconds(4);
        _tam->Shoot(false);
        co_await Seconds(0.1f);
        // The rocket leaves 2 + 4 + 0.1 = 6.1 seconds after the target was picked and still goes
        // for that old position.
        Get<RocketLauncher>()->LaunchRocket(*target, aim == Aim::Player, false);
        co_await Seconds(4);
    } while (!CheckChangeRegion());
}

Routine NavTroopController::FlameCommandRoutine(Aim aim) {
    StopMoving();
    _curCommand = TroopCommands::Flame;
    _tam->SetMovementState(TroopAnimationModule::Standing);
    co_await Seconds(1);
    // BurnPlayer does not return, so the steps after this line, with the move to another region,
    // are reached just when allies are burned.
    co_await (aim == Aim::Player ? BurnPlayer() : BurnAllies(ClosestAlly()));
    co_await Seconds(1);
    _curCommand = TroopCommands::None;
    ChangeRegion(true);
}

Routine NavTroopController::BurnAllies(Ref<SceneNode> target) {
    if (!target) co_return;
    // Captures target by reference, so it measures to the new ally after the loop below has
    // switched to him.
    const auto distance = [&] { return Distance(Node()->Position(), target->Position()); };
    FaceTowards(target->Position());
    co_await Seconds(2);
    if (target) _tam->FlameStart(distance());
    // The range of 20 is tested when an ally is taken on, not while he burns. The loop ends when
    // the closest one is farther off or none is left.
    for (; target && distance() < FlameRange; target = ClosestAlly()) {
        FaceTowards(target->Position());
        _tam->FlameUpdateSize(distance());
        co_await Seconds(2);
        while (target && target->IsActive()) {
            co_await Seconds(0.5f);
            target->Get<Damageable>()->TakeDamage(FlameDamageToAlly, DamageSource::FlameThrower, DamageType::None);
        }
    }
    _tam->FlameEnd();
}

Routine NavTroopController::BurnPlayer() {
    // Read once: he faces and burns towards this spot even if the player moves away from it.
    const Vec3 player = LevelManager::Instance()->PlayerPosition();
    FaceTowards(player);
    co_await Seconds(2);
    const float distance = Distance(Node()->Position(), player);
    _tam->FlameStart(distance);
    _tam->FlameUpdateSize(distance, player);
    for (Cadence cadence;;) {
        co_await cadence.Seconds(PlayerBurnInterval);
        // At 10 points every 0.05 seconds the player loses about 200 a second until the command is
        // stopped.
        HurtPlayer(FlameDamageToPlayer, false);
    }
}

Routine NavTroopController::DockShootRoutine() {
    do {
        const SoldierSettings& settings = SoldierSettings::Instance();
        StopMoving();
        Face(Aim::Allies);
        _curCommand = TroopCommands::DockShoot;
        ChangeMovementMode(MovementModes::Crouch);
        co_await Seconds(RandomFloatFromVector(settings.dockLengthRange));
        ChangeMovementMode(MovementModes::Stand);
        for (int32_t shots = RandomIntFromVector(settings.dockShootTimesRange); shots > 0; --shots) {
            // The pause comes before the shot, so he stands up for a moment before he first fires.
            co_await BetweenShots();
            FireAt(Aim::Allies);
        }
        co_await Seconds(0.8f);
    } while (!CheckChangeRegion());
}

// Called at the start of each move. Walking fire takes the command slot, so HeadFor has to stop
// the old command before it sets him moving, not after.
void NavTroopController::CheckWalkShooting() {
    if (_inBattlefield && (troopType == TroopTypes::Rifleman || troopType == TroopTypes::MachineGunner)) {
        RunCommand(NaturalWalkShootCommandRoutine(DrawAim()));
    }
}

Routine NavTroopController::NaturalWalkShootCommandRoutine(Aim aim) {
    _curCommand = TroopCommands::NaturalWalkingShoot;
    const Vec3 alliedLine = LevelManager::Instance()->DummyEnemyShootingPosition();
    co_await Seconds(static_cast<float>(Random::Range(1, 3)));
    // Counts attempts and not shots: a turn in which he faces the wrong way uses one up, and the
    // two extra make up for some of these.
    for (int32_t attempts = RandomIntFromVector(_shotsPerShooting) + 2; attempts > 0; --attempts) {
        // The angle is taken to the allied line even when the aim is the player, so he fires just
        // while walking roughly towards the front.
        if (Angle(Node()->Forward(), alliedLine - Node()->Position()) < WalkingFireAngle) FireAt(aim);
        co_await BetweenShots();
    }
}

Routine NavTroopController::CombatRollRoutine() {
    // A standing speed of 4 becomes 6 for the 0.8 seconds of the roll.
    _amm->ChangeAgentSpeed(_standingSpeed * RollSpeedFactor);
    _tam->DoCombatRoll();
    co_await Seconds(0.8f);
    _amm->ChangeAgentSpeed(_standingSpeed);
}

}  // namespace Enemy::Nav_AI
