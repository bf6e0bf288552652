/*
 * Holds the boss's commands as coroutines, each a timed sequence that StartNextCommand starts one
 * at a time. A command marks itself in CurrentBossCommand, acts between waits, then sets None and
 * calls ChangeRegion to send him on. Attacks are framed by TakePost and LeavePost, the immune
 * commands by RaiseGuard and LowerGuard. A command stopped during a wait runs none of its later
 * steps, so whatever it had switched on stays on.
 */
#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/bosses/boss_damageable.h"
#include "game/battle/units/bosses/boss_troop_contoller.h"
#include "game/battle/units/bosses/leap_module.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/rocket_launcher.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Enemy::Nav_AI {

using Managers::LevelManager;

namespace {

constexpr float FocusFireDamage = 200;
constexpr float RocketLoadSeconds = 3.5f;
constexpr float RocketAimSeconds = 2;
constexpr float RocketInterval = 1;
constexpr float StandUpSeconds = 1;

// Can come back null, so both callers test it before they aim.
Ref<SceneNode> AllyNearest(Ref<SceneNode> boss) {
    return ShootingTrackerSingleton::Instance()->ClosestAlly(boss->Position());
}

}  // namespace

void BossTroopContoller::FaceAllies() { FaceTowards(LevelManager::Instance()->DummyEnemyShootingPosition()); }

void BossTroopContoller::ShootAt(Vec3 point) { _tam->ShootToDir(point - Node()->Position()); }

void BossTroopContoller::TakePost(BossCommands command, std::string barText) {
    StopMoving();
    ChangeMovementMode(MovementModes::Stand);
    CurrentBossCommand = command;
    _bossDamageable->ChangeStateText(std::move(barText));
    FaceAllies();
}

// The command is cleared before he is sent on, since StartNextCommand refuses to start anything
// while one is current.
void BossTroopContoller::LeavePost() {
    CurrentBossCommand = BossCommands::None;
    _bossDamageable->ChangeStateText("");
    ChangeRegion(true);
}

Routine BossTroopContoller::BulletHellCommandRoutine() {
    TakePost(BossCommands::BulletHell, "ATTACKING");
    co_await FireVolley();
    co_await FocusFire();
    LeavePost();
}

Routine BossTroopContoller::FireVolley() {
    // Read once, before the delay, so the whole volley scatters around the same point.
    const Vec3 line = LevelManager::Instance()->DummyEnemyShootingPosition();
    co_await Seconds(commandStartDelay);
    for (int32_t shots = RandomIntFromVector(bulletHellrandomShotCount); shots > 0; --shots) {
        ShootAt(line + Random::InSphere() * randomShotsSpreadDistance);
        ShootingTrackerSingleton::Instance()->EnemyShot(Node(), static_cast<float>(randomShotsDamage), true);
        co_await Seconds(RandomFloatFromVector(bulletHellsecondsBetweenShots));
    }
}

Routine BossTroopContoller::FocusFire() {
    const Ref<SceneNode> target = AllyNearest(Node());
    if (!target) co_return;
    FaceTowards(target->Position());
    co_await Seconds(startFocusFireDelay);
    for (int32_t shots = RandomIntFromVector(focusFireShotCount); shots > 0; --shots) {
        ShootAt(target->Position() + Random::InSphere());
        // The damage goes straight to the target; the random offset of the shot above has no
        // bearing on whether it hurts.
        target->Get<Damageable>()->TakeDamage(FocusFireDamage, DamageSource::None, DamageType::None);
        co_await Seconds(RandomFloatFromVector(focusFireSecondsBetweenShots));
    }
}

Routine BossTroopContoller::ChargeCommandRoutine() {
    Log::Info("Boss Charge Started");
    TakePost(BossCommands::Charge, "PREPARING");
    _amm->DisableAgent();
    _tam->Reload();
    // Set before the wait, so a charge cut short by a break point still counts and an attack can
    // follow.
    IsCharged = true;
    co_await Seconds(chargeDuration);
    _amm->EnableAgent();
    LeavePost();
}

Routine BossTroopContoller::LaunchRocketRoutine() {
    TakePost(BossCommands::LaunchRocket, "ATTACKING");
    ChangeMovementMode(MovementModes::Crouch);
    co_await Seconds(commandStartDelay);
    _tam->Reload();
    co_await Seconds(RocketLoadSeconds);
    // With nobody to aim at he skips the rockets, but still stands up and leaves. With three
    // rockets and no start delay the command takes 3.5 + 2 + 3 + 1 = 9.5 seconds.
    if (const Ref<SceneNode> target = AllyNearest(Node())) co_await FireRockets(target);
    ChangeMovementMode(MovementModes::Stand);
    co_await Seconds(StandUpSeconds);
    LeavePost();
}

Routine BossTroopContoller::FireRockets(Ref<SceneNode> target) {
    FaceTowards(target->Position());
    co_await Seconds(RocketAimSeconds);
    const Ref<RocketLauncher> launcher = Get<RocketLauncher>();
    launcher->TroopDamage = launcher->PlayerDamage = rocketDamage;
    for (int32_t rockets = RandomIntFromVector(randomRocketCount); rockets > 0; --rockets) {
        // The target's position is read again for each rocket, while the boss turned to it only
        // once.
        launcher->LaunchRocket(target->Position(), false, false);
        co_await Seconds(RocketInterval);
    }
}

// The immunity has no time limit, so each path through here must reach LowerGuard, or end in a
// state where he is meant to stay immune. Setting IsCharged lets the next chosen command be an
// attack.
void BossTroopContoller::RaiseGuard(BossCommands command) {
    _bossDamageable->BecomeImmune(Damageable::UntilEnded);
    CurrentBossCommand = command;
    IsCharged = true;
    ChangeWeapon(immuneWeaponIndex);
    _tam->CancelTriggers();
    _tam->ForceIdle();
    _tam->GoImmune();
}

Routine BossTroopContoller::LowerGuard() {
    // Cleared while he is still immune for the length of the delay. Code that waits for the guard
    // to be fully down must therefore test IsImmune as well, as EnteringNavMeshWithDelay does.
    CurrentBossCommand = BossCommands::None;
    _tam->ExitImmune();
    co_await Seconds(immuneExitWeaponChangeDelay);
    _bossDamageable->EndImmune();
    ChangeWeapon(0);
}

Routine BossTroopContoller::ImmuneChargeCommandRoutine() {
    Log::Info("Boss Immune Charge Started");
    ChangeMovementMode(MovementModes::Stand);
    _amm->DisableAgent();
    _rrm->SetEnabled(true);
    FaceAllies();
    RaiseGuard(BossCommands::ImmuneCharge);
    co_await Seconds(immuneChargeDuration);
    co_await LowerGuard();
    _amm->EnableAgent();
    ChangeRegion(true);
}

Routine BossTroopContoller::LeapImmuneChargeCommandRoutine() {
    Log::Info("Boss LeapImmune Charge Started");
    // Takes him off agent steering for the flight, during which LeapModule sets his position every
    // frame; the Agent mode comes back only after the guard is down.
    ChangeSteeringMode(SteeringModes::Rmm);
    StopMoving();
    FaceTowards(LevelManager::Instance()->PlayerPosition());
    RaiseGuard(BossCommands::LeapImmuneCharge);
    co_await Seconds(immuneExitWeaponChangeDelay);

    const Ref<LeapModule> leap = Get<LeapModule>();
    leap->Leap(TakeInTurn(leapTargetCycle, _leapTargetCycleIndex)->Position(), leapHeight, leapMinSpeed, leapMaxSpeed);
    // Leap resets its progress at once, so IsLeaping is already true at the first test and the
    // wait cannot end before the jump.
    co_await Until([leap] { return !leap->IsLeaping(); });
    co_await Seconds(leapExitDelay);

    FaceAllies();
    // The exit delay is part of the charge time: with 10 and 2 seconds he waits 2, turns to the
    // allies and waits 8 more. The delay must not exceed the charge duration.
    co_await Seconds(immuneChargeDuration - leapExitDelay);
    co_await LowerGuard();
    // Must precede ChangeRegion, so that the move is made with the new group.
    _regionGroup = TakeInTurn(leapEndGroupCycle, _leapImmuneChargeCycleIndex);
    ChangeSteeringMode(SteeringModes::Agent);
    ChangeRegion(true);
}

}  // namespace Enemy::Nav_AI
