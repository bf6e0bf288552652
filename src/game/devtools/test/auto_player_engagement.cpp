/*
 * Picks the enemy closest to a point, turns the gun towards it frame by frame and pulses the
 * trigger while on target. Derived classes call Engage each frame and supply the aim's origin,
 * offset and tolerance. A kill or the end of the firing time leads through ObservedEnemyDied,
 * which ends the current watch and schedules the next search. With no enemy in sight, a routine
 * looks again after two seconds.
 */
#include "game/devtools/test/auto_player_engagement.h"

#include "game/battle/player/player_controller.h"
#include "game/battle/units/enemy_damageable.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Player {

namespace {

constexpr float LookAgainSeconds = 2;
constexpr float SecondsOnOneTarget = 1;
constexpr Vec3 FirstAim{0, 1, 0};

}  // namespace

DEFINE_TYPE(AutoPlayerEngagement) {
    FIELD(rotateSpeed);
    FIELD(delayAfterKill);
    FIELD(_lookingAtEnemy).RunTime();
    OPERATION(StartObservingInvoker);
    OPERATION(ChangeTarget);
    OPERATION(ObservedEnemyDied);
}

void AutoPlayerEngagement::StartObservingClosestEnemy(Vec3 point) {
    _curEnemy = ShootingTrackerSingleton::Instance()->ClosestEnemy(point);
    if (!_curEnemy) {
        // Stopping the earlier wait keeps two searches from running side by side.
        _waiting.Stop();
        _waiting = StartRoutine(WaitingForEnemy());
        return;
    }
    // Kept so that the next search can start from here once the enemy's node is gone.
    _lastEnemyPosition = _curEnemy->Position();
    RotateTo(_lastEnemyPosition + FirstAim);
    _observed = _curEnemy->Get<EnemyDamageable>();
    if (_observed) _observed->EnemyDied.Subscribe(this, &AutoPlayerEngagement::ObservedEnemyDied);
}

Routine AutoPlayerEngagement::WaitingForEnemy() {
    co_await Seconds(LookAgainSeconds);
    if (HasPlayerController() && _curWeapon) StartObservingClosestEnemy(_curWeapon->Position());
}

void AutoPlayerEngagement::Engage() {
    if (_curEnemy) RotateTo(EnemyPosition() + AimOffset());
    if (_lookingAtEnemy) ShootAtEnemy();
}

void AutoPlayerEngagement::RotateTo(Vec3 point) {
    const Vec3 direction = point - Origin();
    // A zero direction gives no rotation to look along, so the previous target rotation stays.
    if (direction != Vec3::Zero) _targetQuaternion = Rotation::Look(direction);
    Rotate();
}

void AutoPlayerEngagement::Rotate() {
    if (!_curEnemy || !_curWeapon) return;
    _curWeapon->SetWorldRotation(
        RotateTowards(_curWeapon->WorldRotation(), _targetQuaternion, rotateSpeed * Time::Delta()));
    const Vec3 off = _curWeapon->EulerAngles() - _targetQuaternion.EulerAngles();
    // The limit is on the squared length: with a threshold of 6, angles off by 2 and 1 degrees
    // give 5 and count as on target, while 2 and 2 give 8 and do not.
    if (!_lookingAtEnemy && off.SquaredLength() < OnTargetThreshold()) {
        _lookingAtEnemy = true;
        return;
    }
    // So on target the trigger is pulled on one frame and released on the next.
    _lookingAtEnemy = false;
    if (_pc) _pc->ReleaseTrig();
}

void AutoPlayerEngagement::ShootAtEnemy() {
    if (!_pc || _pc->IsTriggerBeingPulled) return;
    // Each pull schedules a change of target, so several are pending during a burst. The first to
    // run cancels the others through ObservedEnemyDied.
    CallAfter(SecondsOnOneTarget, &AutoPlayerEngagement::ChangeTarget);
    _pc->PullTrig();
}

void AutoPlayerEngagement::ChangeTarget() {
    if (!HasPlayerController()) return;
    ObservedEnemyDied();
    StartObservingClosestEnemy(EnemyPosition());
}

void AutoPlayerEngagement::ObservedEnemyDied() {
    // Has to come before the CallAfter at the end, which it would otherwise cancel as well.
    CancelAllCalls();
    if (_pc) _pc->ReleaseTrig();
    if (_observed) _observed->EnemyDied.Unsubscribe(this);
    _observed = nullptr;
    _lookingAtEnemy = false;
    CallAfter(delayAfterKill, &AutoPlayerEngagement::StartObservingInvoker);
}

void AutoPlayerEngagement::StartObservingInvoker() { StartObservingClosestEnemy(EnemyPosition()); }

void AutoPlayerEngagement::DropEnemy() {
    _waiting.Stop();
    if (_observed) _observed->EnemyDied.Unsubscribe(this);
    _observed = nullptr;
    _curEnemy = nullptr;
    _lookingAtEnemy = false;
}

Vec3 AutoPlayerEngagement::EnemyPosition() const { return _curEnemy ? _curEnemy->Position() : _lastEnemyPosition; }

}  // namespace Player
