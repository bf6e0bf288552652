/*
 * Declares the boss's controller, which adds commands, break points and weapons to the walking of
 * NavTroopController. The base class reaches it through the overrides, above all StartNextCommand,
 * which picks a command and runs its coroutine. The tuning fields feed those coroutines, while the
 * members at the end carry the state from one command to the next. TakeInTurn serves the lists
 * that are worked through in a circle.
 */
#pragma once

#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/spawning/assault_wave.h"

class BossDamageable;

namespace Enemy::Nav_AI {

/// A boss soldier: he walks from one boss region to the next, and at each attacks or makes ready to.
class BossTroopContoller : public NavTroopController {
    DECLARE_TYPE(BossTroopContoller, NavTroopController);

public:
    enum class BossCommands { None, BulletHell, Charge, ImmuneCharge, LeapImmuneCharge, LaunchRocket };
    enum class BreaPointEffect { SummonTroops };
    enum class BossTypes { Gunner, Leaper };

    /// The first break point is number 1.
    void OnBreakPointReached(int32_t breakPointNumber);
    // Only notes the group; he does not set off until something calls ChangeRegion.
    void ChangeRegionGroup(RegionGroup group) { _regionGroup = group; }
    void SummonTroops();
    void EnteredBattleField() override;
    void Died() override { FallDead(); }

    /// None while he walks.
    BossCommands CurrentBossCommand = BossCommands::None;

private:
    void OnCreate() override;
    void StartNextCommand() override;
    // Ends the coroutine and nothing else: CurrentBossCommand, immunity and weapon stay as they
    // were, for the caller to settle.
    void StopCurrentCommand() override { _curCommandRoutine.Stop(); }
    Routine EnteringNavMeshWithDelay(Vec3 point, float delay) override;

    // Not a plain query: it spends the charge or moves the rotation on, so call it once for each
    // command started.
    BossCommands ChooseBossCommand();
    void UseBreakPointEffect();
    void ExitBattle();
    void ChangeWeapon(int32_t weaponIndex);

    Routine BulletHellCommandRoutine();
    Routine ChargeCommandRoutine();
    Routine ImmuneChargeCommandRoutine();
    Routine LeapImmuneChargeCommandRoutine();
    Routine LaunchRocketRoutine();
    Routine FireVolley();
    Routine FocusFire();
    Routine FireRockets(Ref<SceneNode> target);
    void TakePost(BossCommands command, std::string barText);
    void LeavePost();
    void RaiseGuard(BossCommands command);
    Routine LowerGuard();
    void FaceAllies();
    void ShootAt(Vec3 point);

    BossTypes bossType = BossTypes::Gunner;
    RegionGroup startGroup = RegionGroup::Default;
    std::vector<BossCommands> attackRotation;
    BossCommands breakPointCommand = BossCommands::ImmuneCharge;
    std::vector<BreaPointEffect> breakPointEffects;
    // Break points count from 1, so the default 0 matches none and he stays in the battle.
    int32_t exitBattleOnBreakPoint = 0;
    RegionGroup exitGroup = RegionGroup::Default;
    /// The first is the one that he usually holds.
    std::vector<Ref<SceneNode>> weapons;
    float chargeDuration = 5;
    float immuneChargeDuration = 10;
    // Used twice: before the leap, once the guard is up, and between leaving the immune pose and
    // losing the immunity.
    float immuneExitWeaponChangeDelay = 0;
    int32_t immuneWeaponIndex = 0;
    int32_t randomShotsDamage = 0;
    float commandStartDelay = 0;
    float randomShotsSpreadDistance = 0;
    // Bounds in seconds; a new wait is drawn after each shot, whereas the shot count is drawn once
    // for a volley.
    Vec2 bulletHellsecondsBetweenShots;
    Vec2Int bulletHellrandomShotCount;
    float startFocusFireDelay = 0;
    Vec2 focusFireSecondsBetweenShots;
    Vec2Int focusFireShotCount;
    Vec2Int randomRocketCount;
    int32_t rocketDamage = 0;
    std::vector<Ref<SceneNode>> leapTargetCycle;
    float leapMinSpeed = 0;
    float leapMaxSpeed = 0;
    float leapHeight = 0;
    float leapExitDelay = 0;
    std::vector<RegionGroup> leapEndGroupCycle;
    AssaultWave breakPointAssaultWave;

    BossCommands NextBossCommand = BossCommands::None;
    // Starts true, so his first chosen command is an attack and not a charge.
    bool IsCharged = true;
    // These places in the lists outlast a command, so an interrupted entry is not repeated; the
    // next one follows.
    size_t _currentAttackRotationIndex = 0;
    size_t _leapImmuneChargeCycleIndex = 0;
    size_t _leapTargetCycleIndex = 0;
    Ref<BossDamageable> _bossDamageable;
};

/// The entry at `index`, which then moves on round the list; an empty list throws.
template <class T>
T TakeInTurn(const std::vector<T>& cycle, size_t& index) {
    // The checked access comes first, so an empty list throws before the remainder by zero below.
    // With three entries the index runs 0, 1, 2, 0.
    const T entry = cycle.at(index);
    index = (index + 1) % cycle.size();
    return entry;
}

}  // namespace Enemy::Nav_AI
