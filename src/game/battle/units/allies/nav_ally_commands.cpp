/*
 * Runs the fighting half of NavAllyController, one endless or self-ending routine per command.
 * StartCommand is called on arrival and turns `_nextCommand` into the running routine, after
 * StopAllCommands has ended the one before. The routines pick enemies through
 * ShootingTrackerSingleton, turn the soldier with `_rrm`, animate him with `_tam`, and wait
 * between steps. They also set `_alliedState`, which the controller's OnFrame reads to decide when
 * a pending death may happen.
 */
#include "engine/base/random.h"
#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/grenade_thrower.h"
#include "game/battle/units/infantry/rocket_launcher.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {
// A try that finds no target still counts as one of the three.
constexpr int32_t TriesPerVolley = 3;

Wait Between(float shortest, float longest) { return Seconds(Random::Range(shortest, longest)); }
}  // namespace

// StopAllCommands must come first, for it resets `_curCommand` to None. `_nextCommand` is left as
// it is, and when that is None he simply stands.
void NavAllyController::StartCommand() {
    StopAllCommands();
    _curCommand = _nextCommand;
    switch (_nextCommand) {
        case AllyCommands::Shooting: _curCommandRoutine = StartRoutine(RifleRoutine()); break;
        case AllyCommands::ThrowGrenade: _curCommandRoutine = StartRoutine(GrenadeRoutine()); break;
        case AllyCommands::LaunchRocket: _curCommandRoutine = StartRoutine(RocketRoutine()); break;
        case AllyCommands::BurstShoot: _curCommandRoutine = StartRoutine(BurstRoutine()); break;
        case AllyCommands::None: break;
    }
}

void NavAllyController::StopAllCommands() {
    _tam->CancelTriggers();
    // A rifleman may be interrupted while crouched and NotShootable; without this reset a pending
    // death would have no routine left to release it.
    _alliedState = AlliedStates::Shootable;
    _curCommand = AllyCommands::None;
    _curCommandRoutine.Stop();
    _tam->SetMovementState(TroopAnimationModule::Standing);
}

Ref<SceneNode> NavAllyController::ChooseTarget() const {
    const Ref<ShootingTrackerSingleton> registry = ShootingTrackerSingleton::Instance();
    // Half of the draws take a random enemy, the other half the closest one to him.
    return Random::Fraction() >= 0.5f ? registry->RandomEnemyRiflemanPrioritized()
                                      : registry->ClosestEnemyRiflemanPrioritized(Node()->Position());
}

void NavAllyController::Hit(Ref<SceneNode> target, DamageSource source) {
    ShootingTrackerSingleton::Instance()->AllyShot(Node(), target, _troopDamage, source);
}

Routine NavAllyController::RifleRoutine() {
    StopMoving();
    while (true) {
        _tam->SetMovementState(TroopAnimationModule::Standing);
        co_await Between(0.5f, 1);
        for (int32_t tries = 0; tries < TriesPerVolley; ++tries) {
            const Ref<SceneNode> target = ChooseTarget();
            // No wait is spent on an empty try, so with no enemies all three pass at once and he
            // goes straight into cover.
            if (!target) continue;
            _rrm->ChangeTarget(target->Position());
            _alliedState = AlliedStates::Shootable;
            _tam->Shoot(true, target, 1);
            Hit(target, DamageSource::AllyRifleman);
            co_await Between(0.8f, 1.2f);
        }
        // From here until the next shot sets Shootable again, OnFrame holds back a death asked for
        // by WillDie.
        _alliedState = AlliedStates::NotShootable;
        _tam->SetMovementState(TroopAnimationModule::Crouched);
        co_await Between(3, 4);
    }
}

// Unlike the rifleman he takes no cover: `_alliedState` stays Shootable from StopAllCommands on,
// so WillDie takes effect on his next frame.
Routine NavAllyController::BurstRoutine() {
    StopMoving();
    while (true) {
        for (int32_t tries = 0; tries < TriesPerVolley; ++tries) {
            const Ref<SceneNode> target = ChooseTarget();
            if (!target) continue;
            _rrm->ChangeTarget(target->Position());
            co_await Between(1, 1.5f);
            _tam->Shoot(true);
            Hit(target, DamageSource::AllyMachinegunner);
        }
        // This wait and the reload run even when no try found a target, which keeps the endless
        // loop from spinning within one frame.
        co_await Seconds(1.5f);
        _ammoReloaded = false;
        _tam->Reload();
        co_await Between(4, 5);
        _ammoReloaded = true;
    }
}

Routine NavAllyController::GrenadeRoutine() {
    StopMoving();
    co_await Seconds(1);
    // With nobody to throw at, he keeps the grenade unused and fights on as a rifleman.
    if (const Ref<SceneNode> target = ShootingTrackerSingleton::Instance()->RandomEnemy()) {
        _rrm->ChangeTarget(target->Position());
        co_await Get<Enemy::Nav_AI::GrenadeThrower>()->WindUpAndThrow(target->Position(), false);
        _grenadeUsed = true;
        co_await Seconds(4);
        if (Random::Fraction() < _chanceToChangeRegionAfterCommmand) {
            // When a place is found, Move calls StopAllCommands, which stops this very routine, so
            // co_return follows at once. When none is found, the command ends here and he stands.
            ChangeRegion(true);
            co_return;
        }
    }
    co_await RifleRoutine();
}

Routine NavAllyController::RocketRoutine() {
    StopMoving();
    _tam->SetMovementState(TroopAnimationModule::Crouched);
    while (true) {
        co_await Seconds(1);
        // OnPoolSpawn leaves the launcher empty, so the first rocket needs 1 s, a 4 s reload, 1 s
        // of aiming and 0.1 s more: about 6.1 s if a target is there.
        if (!_ammoReloaded) {
            _tam->Reload();
            co_await Seconds(4);
            _ammoReloaded = true;
        }
        const auto target = ShootingTrackerSingleton::Instance()->ClosestEnemyRiflemanPrioritized(Node()->Position());
        // Going round again is cheap, since the loop opens with a wait of one second.
        if (!target) continue;
        _rrm->ChangeTarget(target->Position());
        co_await Seconds(1);
        // A second has passed since the choice, so the target may be gone or dead by now; the
        // rocket then stays loaded for the next round.
        if (!target || target->Get<Damageable>()->IsDead()) continue;
        _tam->Shoot(false);
        co_await Seconds(0.1f);
        Get<Enemy::Nav_AI::RocketLauncher>()->LaunchRocket(target->Position(), false, false);
        _ammoReloaded = false;
        co_await Seconds(2);
    }
}
