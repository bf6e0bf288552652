/*
 * Decides what the boss does next and how he answers a break point. StartNextCommand runs an
 * ordered command if there is one, and otherwise alternates between charging and the next attack
 * in the rotation. OnBreakPointReached, called by BossDamageable, triggers the effects, orders the
 * break point command and may then send him out of the battle. The command coroutines it starts
 * share CurrentBossCommand, IsCharged and the weapon list with it.
 */
#include "game/battle/units/bosses/boss_troop_contoller.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/bosses/boss_damageable.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Enemy::Nav_AI {

using Managers::LevelManager;

namespace {
constexpr float TurnSpeed = 500;
}

DEFINE_TYPE(BossTroopContoller) {
    type.Needs<BossDamageable>();
    FIELD(bossType);
    FIELD(startGroup);
    FIELD(attackRotation).Required();
    FIELD(breakPointCommand);
    FIELD(breakPointEffects);
    FIELD(exitBattleOnBreakPoint);
    FIELD(exitGroup);
    FIELD(weapons);
    FIELD(chargeDuration);
    FIELD(immuneChargeDuration);
    FIELD(immuneExitWeaponChangeDelay);
    FIELD(immuneWeaponIndex);
    FIELD(randomShotsDamage);
    FIELD(commandStartDelay);
    FIELD(randomShotsSpreadDistance);
    FIELD(bulletHellsecondsBetweenShots);
    FIELD(bulletHellrandomShotCount);
    FIELD(startFocusFireDelay);
    FIELD(focusFireSecondsBetweenShots);
    FIELD(focusFireShotCount);
    FIELD(randomRocketCount);
    FIELD(rocketDamage);
    FIELD(leapTargetCycle);
    FIELD(leapMinSpeed);
    FIELD(leapMaxSpeed);
    FIELD(leapHeight);
    FIELD(leapExitDelay);
    FIELD(leapEndGroupCycle);
    FIELD(breakPointAssaultWave);
    FIELD(CurrentBossCommand).RunTime();
    OPERATION(ChangeRegionGroup);
    OPERATION(SummonTroops);
}

void BossTroopContoller::OnCreate() {
    _bossDamageable = Get<BossDamageable>();
    _regionGroup = startGroup;
    Assemble(TurnSpeed);
    EnteredBattleField();
}

void BossTroopContoller::EnteredBattleField() {
    // The flag lets the body run once, so a second call, after the one in OnCreate, cannot list
    // the boss twice in BossTransforms.
    if (std::exchange(_inBattlefield, true)) return;
    if (LevelManager::Instance()->IsCombatEnded()) StopSoldier();
    ShootingTrackerSingleton::Instance()->BossTransforms().push_back(Node());
}

Routine BossTroopContoller::EnteringNavMeshWithDelay(Vec3 point, float delay) {
    co_await Seconds(delay);
    // A break point during the delay must run its course: stopped, it would leave him immune for good.
    co_await Until([this] { return CurrentBossCommand == BossCommands::None && !_bossDamageable->IsImmune; });
    StopCurrentCommand();
    EnteringNavmesh(point, startGroup);
}

void BossTroopContoller::StartNextCommand() {
    if (CurrentBossCommand != BossCommands::None) return;
    // Needed although no command is current: a break point sets None while the old coroutine may
    // still be waiting, and this is what ends it.
    StopCurrentCommand();
    // An order is used up when read. It bypasses ChooseBossCommand, so neither the charge nor the
    // place in the rotation is spent on it.
    const BossCommands ordered = std::exchange(NextBossCommand, BossCommands::None);
    switch (ordered == BossCommands::None ? ChooseBossCommand() : ordered) {
        case BossCommands::BulletHell: return RunCommand(BulletHellCommandRoutine());
        case BossCommands::Charge: return RunCommand(ChargeCommandRoutine());
        case BossCommands::ImmuneCharge: return RunCommand(ImmuneChargeCommandRoutine());
        case BossCommands::LeapImmuneCharge: return RunCommand(LeapImmuneChargeCommandRoutine());
        case BossCommands::LaunchRocket: return RunCommand(LaunchRocketRoutine());
        case BossCommands::None: return;
    }
}

BossTroopContoller::BossCommands BossTroopContoller::ChooseBossCommand() {
    // Reading the charge also spends it. With a rotation of BulletHell and LaunchRocket,
    // uninterrupted, he does BulletHell, Charge, LaunchRocket, Charge and then BulletHell again.
    if (!std::exchange(IsCharged, false)) return BossCommands::Charge;
    return TakeInTurn(attackRotation, _currentAttackRotationIndex);
}

void BossTroopContoller::OnBreakPointReached(int32_t breakPointNumber) {
    _curTargetPoint = Node()->Position();
    UseBreakPointEffect();
    NextBossCommand = breakPointCommand;
    // StartNextCommand returns at once while a command is current, so the interrupted one must be
    // cleared first.
    CurrentBossCommand = BossCommands::None;
    StartNextCommand();
    // Comes after the start of the break point command, because ExitBattle stops that coroutine
    // and relies on what it has left current.
    if (breakPointNumber == exitBattleOnBreakPoint) ExitBattle();
}

void BossTroopContoller::UseBreakPointEffect() {
    // Runs at every break point, and an effect listed twice happens twice.
    for (const BreaPointEffect effect : breakPointEffects) {
        if (effect == BreaPointEffect::SummonTroops) SummonTroops();
    }
}

void BossTroopContoller::SummonTroops() { LevelManager::Instance()->SummonAssaultWave(breakPointAssaultWave); }

void BossTroopContoller::ExitBattle() {
    // The command stays current, so that he starts no other where he arrives.
    StopCurrentCommand();
    // The stopped command may have left the guard weapon in his hands, and its LowerGuard will no
    // longer run to change it back.
    ChangeWeapon(0);
    ChangeSteeringMode(SteeringModes::Agent);
    _tam->CancelTriggers();
    _tam->ForceIdle();
    // Nothing after this lowers the guard, so he runs off immune.
    _bossDamageable->BecomeImmune(Damageable::UntilEnded);
    _bossDamageable->StartedRunning();
    _regionGroup = exitGroup;
    ChangeRegion(true);
}

void BossTroopContoller::ChangeWeapon(int32_t weaponIndex) {
    if (weapons.empty()) return;
    for (const Ref<SceneNode>& weapon : weapons) weapon->SetActive(false);
    // An index outside the list, negative ones included, throws here, after all the weapons have
    // been switched off.
    weapons.at(static_cast<size_t>(weaponIndex))->SetActive(true);
}

}  // namespace Enemy::Nav_AI
