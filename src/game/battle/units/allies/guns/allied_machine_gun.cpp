/*
 * Aims a machine gun at one enemy at a time and fires at it in bursts. OnStart picks the first
 * target and starts the routine that switches _waiting on and off; OnFrame turns the gun and
 * shoots once it is aligned, in range and not pausing. The target's death, or its node going
 * inactive, leads to MoveOn, which looks for the next one. Derived guns change the choice of
 * target, the rhythm and the effect of the aimed shot through the virtual methods.
 */
#include "game/battle/units/allies/guns/allied_machine_gun.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/props/bunker_explodable.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {
// Compared with a squared distance between Euler angles, so the gun counts as aligned within about
// 2.2 degrees.
constexpr float AlignedSquaredDegrees = 5;
constexpr float KillDelay = 1;
constexpr float KillingDamage = 1000;
}  // namespace

DEFINE_TYPE(AlliedMachineGun) {
    FIELD(muzzleFlash).Required();
    FIELD(bulletTemplate).Required();
    FIELD(xAngleSpread);
    FIELD(yAngleSpread);
    FIELD(shotsForEnemyDeath);
    FIELD(ShotsPerSecond);
    FIELD(rotateSpeed);
    FIELD(bunker);
    FIELD(canKill);
    FIELD(Fired);
}

void AlliedMachineGun::OnStart() {
    Managers::LevelManager::Instance()->AddAllyBrowning(Node());
    StartObservingClosestEnemy(Node()->Position());
    StartRoutine(WaitingRoutine());
}

Ref<SceneNode> AlliedMachineGun::FindTarget(Vec3 point) const {
    return ShootingTrackerSingleton::Instance()->ClosestEnemyRiflemanPrioritized(point);
}

// Needs a current target; callers check _curEnemy first or have just set it.
Ref<EnemyHpController> AlliedMachineGun::HealthOfTarget() const { return _curEnemy->Get<EnemyHpController>(); }

void AlliedMachineGun::StartObservingClosestEnemy(Vec3 point) {
    _curEnemy = FindTarget(point);
    if (!_curEnemy) {
        // An inactive gun does not go on searching.
        if (Node()->IsActive()) StartRoutine(WaitingForEnemy());
    } else if (const auto health = HealthOfTarget()) {
        health->EnemyDied.Subscribe(this, &AlliedMachineGun::MoveOn);
    }
}

void AlliedMachineGun::MoveOn() {
    // Must happen while _curEnemy is still the old target, as HealthOfTarget reads it.
    if (const auto health = HealthOfTarget()) health->EnemyDied.Unsubscribe(this);
    _lookingAtEnemy = false;
    // Searching from the old target's position shifts the fire to its neighbour rather than to the
    // enemy nearest the gun.
    StartObservingClosestEnemy(_curEnemy->Position());
}

Routine AlliedMachineGun::WaitingForEnemy() {
    co_await Seconds(Gunnery::SecondsBetweenSearches);
    StartObservingClosestEnemy(Node()->Position());
}

Vec2 AlliedMachineGun::NextRhythm() const { return {Gunnery::WholeSeconds(5, 7), Gunnery::WholeSeconds(3, 4)}; }

Routine AlliedMachineGun::WaitingRoutine() {
    while (true) {
        const auto [burst, pause] = NextRhythm();
        _waiting = false;
        co_await Seconds(burst);
        _waiting = true;
        co_await Seconds(pause);
    }
}

void AlliedMachineGun::OnFrame() {
    // A target can leave the field without dying.
    if (_curEnemy && !_curEnemy->IsActive()) MoveOn();
    // MoveOn may have found nobody.
    if (!_curEnemy) return;
    Rotate();
    // The clock stands last, so it is ticked only on frames in which the gun could fire.
    if (_lookingAtEnemy && !_waiting && IsInRange() && _clock.Tick(ShotsPerSecond)) ShootAtEnemy();
}

void AlliedMachineGun::Rotate() {
    const Rotation wanted = Rotation::Look(_curEnemy->Position() - Node()->Position());
    Node()->SetWorldRotation(RotateTowards(Node()->WorldRotation(), wanted, rotateSpeed * Time::Delta()));
    // Once set, this holds until MoveOn clears it, so a moving target does not interrupt the
    // burst.
    if (SquaredDistance(Node()->EulerAngles(), wanted.EulerAngles()) < AlignedSquaredDegrees) _lookingAtEnemy = true;
}

void AlliedMachineGun::ShootAtEnemy() {
    // With the default of 5, shots 1 to 4 go straight ahead and the fifth goes from the muzzle
    // towards the target, after which the count restarts.
    const bool aimed = ++_shotsMade >= ShotsForEnemyDeath();
    const Vec3 muzzle = muzzleFlash->Position();
    const Vec3 direction = aimed ? _curEnemy->Position() - muzzle : Node()->Forward();
    Gunnery::Fire(bulletTemplate, muzzle, direction, xAngleSpread, yAngleSpread);
    Fired.Raise();
    if (!aimed) return;
    _shotsMade = 0;
    if (canKill) OnAimedShot();
}

void AlliedMachineGun::OnAimedShot() { CallAfter(KillDelay, &AlliedMachineGun::KillTarget); }

void AlliedMachineGun::KillTarget() {
    // Looked up only when the delay has run out, by which time there may be no target.
    if (const auto health = _curEnemy ? HealthOfTarget() : nullptr) {
        health->TakeDamage(KillingDamage, DamageSource::AllyBrowning, DamageType::None);
    }
}

void AlliedMachineGun::Die() {
    // Rolled once, so that the bunker and the gun go at the same moment.
    const float delay = Gunnery::WholeSeconds(2, 3);
    CallAfter(delay, &AlliedMachineGun::ExplodeBunker);
    CallAfter(delay, &AlliedMachineGun::DeactivateBrowning);
}

void AlliedMachineGun::ExplodeBunker() {
    if (bunker) bunker->Get<BunkerExplodable>()->ExplodeWithDelay(0);
}

void AlliedMachineGun::DeactivateBrowning() { Node()->SetActive(false); }

void AlliedMachineGun::StopBrowning() {
    // Ends the burst rhythm and any pending search; unlike after Die, the node stays active.
    StopAllRoutines();
    SetEnabled(false);
}
