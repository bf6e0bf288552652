/*
 * Runs an allied anti-aircraft gun that follows one enemy and fires in bursts. OnStart registers
 * it with the tracker, looks for a target and starts the firing rhythm; OnFrame then turns the
 * head and body and shoots whenever the rhythm and the clock allow. When the target dies or its
 * node goes inactive, the gun searches again, and retries after a wait if nothing is near enough.
 * Its own death removes it from the tracker and lowers the live ally count.
 */
#include "game/battle/units/allies/guns/ally_anti_air_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/aircraft/plane_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {
/// Guns that stand together search around different points, so that they pick different planes.
constexpr float SearchScatter = 20;
}  // namespace

DEFINE_TYPE(AllyAntiAirController) {
    // The director counts these guns among the allies when it starts.
    type.StartOrder(-300);
    FIELD(waitIntervalMinMax);
    FIELD(minimumShootableRange);
    FIELD(muzzleFlash).Required();
    FIELD(bulletTemplate).Required();
    FIELD(xAngleSpread);
    FIELD(yAngleSpread);
    FIELD(rotateSpeed);
    FIELD(shootSound);
    FIELD(soundSource).Required();
    FIELD(gunHead).Required();
    FIELD(gunBody).Required();
    FIELD(activateOnExplosion);
}

void AllyAntiAirController::OnStart() {
    Damageable::OnStart();
    ShootingTrackerSingleton::Instance()->AddAllyAntiair(Node());
    StartObservingClosestEnemy();
    StartRoutine(WaitingRoutine());
    // Damage and fire rate are read once, so a later change in the manager does not reach a gun
    // that has already started.
    _currentDamage = Managers::PlaneManager::Instance()->CurrentAllyAntiAirDamage();
    _currentFireRate = Managers::PlaneManager::Instance()->CurrentAllyAntiAirFireRate();
}

// Shifts the search point by up to 20 each way on the ground plane and leaves the height alone.
Vec3 AllyAntiAirController::GenerateRandomXzMargin() {
    return {Random::Range(-SearchScatter, SearchScatter), 0, Random::Range(-SearchScatter, SearchScatter)};
}

void AllyAntiAirController::StartObservingClosestEnemy() {
    const Vec3 here = Node()->Position();
    const Ref<SceneNode> candidate =
        ShootingTrackerSingleton::Instance()->ClosestEnemy(here + GenerateRandomXzMargin());
    // The enemy is sought around the shifted point, but its range is measured from the gun itself.
    // With a limit of 100, a plane nearest to the shifted point but 110 from the gun is refused,
    // and the gun waits before it tries again.
    _curEnemy = candidate && Distance(candidate->Position(), here) < minimumShootableRange ? candidate : nullptr;
    if (_curEnemy) {
        // Whatever the tracker returns as a target must carry an EnemyHpController.
        _curEnemy->Get<EnemyHpController>()->EnemyDied.Subscribe(this, &AllyAntiAirController::ObservedEnemyDied);
    } else if (Node()->IsActive()) {
        StartRoutine(WaitingForEnemy());
    }
}

// Reached from the death event and from OnFrame. It has to unsubscribe first, because the new
// search overwrites _curEnemy.
void AllyAntiAirController::ObservedEnemyDied() {
    _curEnemy->Get<EnemyHpController>()->EnemyDied.Unsubscribe(this);
    StartObservingClosestEnemy();
}

Routine AllyAntiAirController::WaitingForEnemy() {
    co_await Seconds(Gunnery::SecondsBetweenSearches);
    StartObservingClosestEnemy();
}

// Starts with a burst of a few seconds; the pause after it is drawn anew each time from
// waitIntervalMinMax.
Routine AllyAntiAirController::WaitingRoutine() {
    while (true) {
        _waiting = false;
        co_await Seconds(Gunnery::WholeSeconds(3, 4));
        _waiting = true;
        co_await Seconds(Random::Range(waitIntervalMinMax.x, waitIntervalMinMax.y));
    }
}

void AllyAntiAirController::OnFrame() {
    // A plane that crashes unshot never dies.
    if (_curEnemy && !_curEnemy->IsActive()) ObservedEnemyDied();
    // The search just above may have left the gun without a target.
    if (!_curEnemy) return;
    gunHead->TurnTowardsWithSpeed(_curEnemy->Position(), rotateSpeed);
    gunBody->TurnTowardsWithSpeed(_curEnemy->Position(), rotateSpeed);
    // Firing does not wait for the turn to finish, so the first shots at a new target can go wide
    // of it.
    if (!_waiting && _clock.Tick(_currentFireRate)) ShootAtEnemy();
}

void AllyAntiAirController::ShootAtEnemy() {
    // The damage goes through the tracker, separately from the bullet, which leaves along the
    // head's forward direction with a random spread.
    ShootingTrackerSingleton::Instance()->AllyShot(this, static_cast<float>(_currentDamage), DamageSource::AllyAntiair);
    muzzleFlash->Play();
    soundSource->PlayOneShot(shootSound);
    Gunnery::Fire(bulletTemplate, muzzleFlash->Node()->Position(), gunHead->Node()->Forward(), xAngleSpread,
                  yAngleSpread);
}

void AllyAntiAirController::CheckDeath(DamageSource source, DamageType type) {
    if (TryDie()) Death(source, type);
}

void AllyAntiAirController::Death(DamageSource, DamageType) {
    // Done before Explode makes the node inactive, so the tracker no longer lists a gun that is
    // gone.
    ShootingTrackerSingleton::Instance()->RemoveAllyAntiair(Node());
    Explode();
}

void AllyAntiAirController::Explode() {
    const auto level = Managers::LevelManager::Instance();
    // The gun counts as one ally, so its loss takes one from the live count.
    level->SetAllyCountLive(level->AllyCountLive() - 1);
    for (const auto& debris : activateOnExplosion) debris->SetActive(true);
    soundSource->Play();
    // With the node inactive, StartObservingClosestEnemy starts no further waits.
    Node()->SetActive(false);
}
