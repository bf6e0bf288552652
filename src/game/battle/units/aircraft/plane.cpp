/*
 * Carries a fighting plane through one flight, from pool to pool. OnPoolSpawn resets its state,
 * starts its timers and adds it to the tracker's EnemySpecialTransforms; each frame then tests for
 * an attack and for the ground. Being shot down leads through OnDeath to CrashToGround, after
 * which contact with scenery or a drop below the ground level calls DestroyPlane. A plane that
 * strikes the ground unshot comes straight to DestroyPlane, which therefore registers the death
 * too. OnGoToPool undoes the subscription, the timers and the tween, since the same object flies
 * again.
 */
#include "game/battle/units/aircraft/plane.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/minimap.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/units/aircraft/autopilot.h"
#include "game/battle/units/aircraft/crash.h"
#include "game/battle/units/aircraft/flight_model.h"
#include "game/battle/units/aircraft/waypoint_progress_tracker.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Enemy::Aircraft {

using Managers::LevelManager;
using Utilities::ObjectPooler;

namespace {
constexpr float FlyingMass = 1;
constexpr float FallingMass = 10;
constexpr float SpinTorque = 1'000'000;
constexpr float FirstFlakDelay = 7;
constexpr float FlakInterval = 2.6f;
constexpr float FlakScatter = 60;
constexpr float ContactFuse = 0.5f;
constexpr float ExplosionVolume = 0.05f;
}  // namespace

DEFINE_TYPE(Plane) {
    type.Needs<Utilities::PoolObject>();
    FIELD(waypointSystemEnabled);
    FIELD(waypointTracker);
    FIELD(aiModule).Required();
    FIELD(enginePowerVariation);
    FIELD(planeController).Required();
    FIELD(squarePlaneIndicator).Required();
    FIELD(damage);
    FIELD(attackableAreaRadius);
    FIELD(attackCooldown);
    FIELD(aerialExplosionTemplate).Required();
    FIELD(groundExplosionTemplate).Required();
    FIELD(blackSmoke).Required();
    FIELD(engineFireL);
    FIELD(engineFireR);
    FIELD(MMarker);
    FIELD(explosionSound);
    FIELD(flakExplosion);
    FIELD(NoseDownRotation);
}

void Plane::OnCreate() {
    _rigidbody = Get<RigidBody>();
    _hpController = Get<EnemyHpController>();
}

void Plane::OnStart() { _groundAltitude = LevelManager::Instance()->GroundLevelForPlanes(); }

void Plane::OnPoolSpawn() {
    squarePlaneIndicator->SetActive(true);
    _fallRotationDirection = 0;
    _rigidbody->mass = FlyingMass;
    _rigidbody->angularVelocity = Vec3::Zero;
    DeathCounted = Collided = false;
    StartFlight();
    if (flakExplosion) CallEvery(FirstFlakDelay, FlakInterval, &Plane::SpawnFlakClouds);
    _playerPosition = Player::PlayerController::Instance()->Node()->Position();
    ShootingTrackerSingleton::Instance()->EnemySpecialTransforms().push_back(Node());
    _hpController->ResetDamagable();
    EnableControls(true);
    if (!waypointSystemEnabled) return;
    waypointTracker->SetEnabled(true);
    MMarker->Show();
}

void Plane::StartFlight() {
    // Keeps a second call in the same flight from adding another handler and another engine timer.
    // OnGoToPool unsubscribes, so the next spawn gets past this.
    if (_hpController->EnemyDiedWithSource.IsSubscribed(this, &Plane::OnDeath)) return;
    _hpController->EnemyDiedWithSource.Subscribe(this, &Plane::OnDeath);
    CallEvery(1, 1, &Plane::RandomEnginePower);
}

// A contact fuse, a pending LockPlaneControls or the nose-down tween would otherwise act on the
// plane in its next flight. The cooldown is reset by hand because the call that would have done it
// is cancelled too.
void Plane::OnGoToPool() {
    HideMarks();
    _hpController->EnemyDiedWithSource.Unsubscribe(this);
    CancelAllCalls();
    _noseDown.Kill();
    ResetCooldown();
}

void Plane::Launch(float speed) { _rigidbody->velocity = Node()->Forward() * speed; }

void Plane::EnableControls(bool enable) {
    aiModule->SetEnabled(enable);
    planeController->SetEnabled(enable);
}

void Plane::OnFrame() {
    if (LevelManager::Instance()->IsCombatEnded()) return;
    CheckPlayerTarget();
    // Returns here so that no torque goes to a plane already handed to the pool.
    if (Node()->Position().y < _groundAltitude) return DestroyPlane();
    _rigidbody->AddTorque(Node()->Forward() * (SpinTorque * _fallRotationDirection));
}

// The angle is taken from the nose to either side, so 30 degrees make a cone 60 wide.
bool Plane::IsAhead(Vec3 point, float degrees, float distance) const {
    const Vec3 offset = point - Node()->Position();
    return offset.Length() <= distance && Angle(Node()->Forward(), offset) <= degrees;
}

// Height is left out: with a radius of 6, an offset of (5, 80, -6) is in reach and (7, 0, 0) is
// not.
bool Plane::IsTargetInReach() const {
    const Vec3 offset = Node()->Position() - _playerPosition;
    return std::max(std::abs(offset.x), std::abs(offset.z)) <= attackableAreaRadius;
}

void Plane::CheckPlayerTarget() {
    if (IsOnAttackCooldown || !IsTargetInReach()) return;
    if (!_hpController->IsDead()) Attack();
    IsOnAttackCooldown = true;
    CallAfter(attackCooldown, &Plane::ResetCooldown);
}

void Plane::Attack() { ShootingTrackerSingleton::Instance()->EnemyPlaneShot(Node(), damage); }

void Plane::RandomEnginePower() {
    planeController->maxEnginePower = Random::Range(enginePowerVariation.x, enginePowerVariation.y);
}

void Plane::SpawnFlakClouds() {
    const auto scatter = [] { return Random::Range(-FlakScatter, FlakScatter); };
    ObjectPooler::Instance()->Spawn(flakExplosion, Node()->Position() + Vec3{scatter(), scatter(), scatter()});
}

// Unregister runs before the fall, so a plane on its way down no longer counts in
// PlaneManager::MaxEnemyPlanesReached.
void Plane::OnDeath(DamageSource source) {
    RegisterDeath(source);
    Unregister();
    CrashToGround();
}

void Plane::Unregister() { std::erase(ShootingTrackerSingleton::Instance()->EnemySpecialTransforms(), Node()); }

void Plane::HideMarks() {
    squarePlaneIndicator->SetActive(false);
    if (MMarker) MMarker->Hide();
}

// A crash with DamageSource::None still changes the goal and the vehicle total; only the player's
// own kills reach KillCounter().
void Plane::RegisterDeath(DamageSource source) {
    if (std::exchange(DeathCounted, true)) return;
    HideMarks();
    GoalSystem::GoalManager::Instance()->ChangeValueGoal(GoalSystem::GoalNames::PlaneKilled, -1);
    const auto statistics = Managers::StatisticsManager::Instance();
    statistics->ChangeDeltaInteger("TotalPlayerKillsVehicleCount", 1);
    if (source == DamageSource::Player) statistics->ChangeDeltaInteger(KillCounter(), 1);
}

void Plane::CrashToGround() {
    for (const auto& fire : {engineFireL, engineFireR}) {
        if (fire) fire->Play();
    }
    ObjectPooler::Instance()->Spawn(aerialExplosionTemplate, Node()->Position());
    if (waypointSystemEnabled) waypointTracker->SetEnabled(false);
    // The whole-number Range leaves out its top, so this gives -1 or 0: some planes spin down and
    // others only dive.
    _fallRotationDirection = static_cast<float>(Random::Range(-1, 1));
    _rigidbody->mass = FallingMass;
    CallAfter(Crash::NoseDownDelay, &Plane::LockPlaneControls);
}

// The controls go off first, or the flight model would go on steering against the tween.
void Plane::LockPlaneControls() {
    EnableControls(false);
    _noseDown = Crash::NoseDown(Node(), NoseDownRotation);
}

// The scenery test stands first, so a touch of anything else does not use up Collided. Later
// touches in the flight start no second fuse.
void Plane::OnContact(Ref<Collider> other) {
    if (Crash::IsScenery(other) && !std::exchange(Collided, true)) CallAfter(ContactFuse, &Plane::DestroyPlane);
}

// For a plane shot down earlier, registering again changes nothing: DeathCounted is set and the
// erase finds no entry. The pool comes last, and its cleanup drops a contact fuse still pending
// when the altitude test got here first.
void Plane::DestroyPlane() {
    for (const auto& effect : {engineFireL, engineFireR, blackSmoke}) {
        if (effect) effect->Stop();
    }
    RegisterDeath(DamageSource::None);
    Unregister();
    AudioManager::Instance()->PlayAudio(explosionSound, AudioManager::PlayMode::Single, ExplosionVolume);
    ObjectPooler::Instance()->Spawn(groundExplosionTemplate, Node()->Position());
    Get<Utilities::PoolObject>()->GoToPool();
}

}  // namespace Enemy::Aircraft
