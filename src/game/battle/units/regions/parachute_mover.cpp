/*
 * Steers a paratrooper from his release to the ground and then out of the battle. OnCreate and
 * OnStart take him away from his route modules and put him in the air; OnFrame lowers him until
 * TouchDown, and from there timed calls run Land and the final removal. Parachute has to be set
 * before OnStart, which fetches the animator that the later steps use. OnGoToPool can cut in at
 * any stage, so it cancels what is still pending.
 */
#include "game/battle/units/regions/parachute_mover.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "game/battle/flow/goals/pass_limit_manager.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"

namespace Enemy::Nav_AI {
namespace {
// Squared metres, so he counts as landed from about 0.32 m away; TouchDown snaps him over the
// rest.
constexpr float LandedSquaredDistance = 0.1f;
constexpr float SecondsOnGround = 4;
constexpr float CertainDeath = 10000;
}  // namespace

DEFINE_TYPE(ParachuteMover) {}

Ref<ParachuteMover> ParachuteMover::Of(Ref<SceneNode> soldier) {
    // The mover of his last jump lingers, disabled, until the end of the frame in which he was pooled.
    for (const Ref<ParachuteMover>& mover : soldier->GetAll<ParachuteMover>()) {
        if (mover->IsEnabled()) return mover;
    }
    return soldier->Add<ParachuteMover>();
}

void ParachuteMover::OnCreate() {
    _health = Get<Damageable>();
    _tam = Get<TroopAnimationModule>();
    Get<RouteRotationModule>()->SetEnabled(false);
    // Left running, his own mover would pull him back up to where he jumped.
    Get<RouteMovementModule>()->StopMovement();
}

void ParachuteMover::OnStart() {
    // The strength lies between 0.5 and 1 with a random sign, so it never comes near zero.
    _tam->IsOnAir(true, Random::Range(0.5f, 1.0f) * (Random::Range(0, 2) == 0 ? -1.0f : 1.0f));
    if (!Parachute) return;
    _parachuteAnimator = Parachute->GetInChildren<Animator>();
    _parachuteAnimator->Play("Empty");
    CallAfter(Random::Range(1.5f, 3.0f), &ParachuteMover::OpenParachute);
}

void ParachuteMover::OpenParachute() {
    // The delay can outlast a low drop, and a canopy that has had its "land" trigger must not open
    // afterwards.
    if (Node()->IsActive() && !_landing) _parachuteAnimator->SetTrigger("open");
}

void ParachuteMover::OnFrame() {
    if (_landing) return;
    _spentTime += Time::Delta();
    const Vec3 position = Node()->Position();
    const float secondsLeft = (position.y - LandingPoint.y) / VerticalSpeed;
    const Vec3 drifted = secondsLeft > 0 ? Lerp(position, LandingPoint, Time::Delta() / secondsLeft) : LandingPoint;
    // _spentTime starts at 1, so the fall begins at about VerticalSpeed and slows towards half of
    // it: at 4 the factor is 0.5 * 1.25, or 0.625. The drift above reckons with the full speed, so
    // he closes in sideways at least as fast, in proportion, as he sinks.
    const float fall = Time::Delta() * 0.5f * VerticalSpeed * (1 + 1 / _spentTime);
    Node()->SetPosition(drifted.WithY(std::max(position.y - fall, LandingPoint.y)));
    if (SquaredDistance(Node()->Position(), LandingPoint) < LandedSquaredDistance) TouchDown();
}

void ParachuteMover::TouchDown() {
    _landing = true;
    Node()->SetPosition(LandingPoint);
    const Ref<RouteMovementModule> mover = Get<RouteMovementModule>();
    // Undoes the stop made in OnCreate; disabling the module straight after keeps him on the spot.
    mover->StartMovement();
    mover->SetEnabled(false);
    if (Parachute) {
        _parachuteAnimator->SetTrigger("land");
        Parachute->SetParent({});
    }
    _tam->IsOnAir(false, 1);
    CallAfter(UnfreezeSoldierDelay, &ParachuteMover::Land);
}

void ParachuteMover::Land() {
    if (!Node()->IsActive()) return;
    // A soldier shot on the way down does not count as a pass, yet the two calls below still clear
    // him away.
    if (!_health->IsDead()) ExtraManagers::PassLimitManager::Instance()->PassHappened();
    CallAfter(SecondsOnGround, &ParachuteMover::DisableParachute);
    CallAfter(SecondsOnGround, &ParachuteMover::SoldierFinished);
}

void ParachuteMover::DisableParachute() {
    // Emptying the field first lets both the timed call and OnGoToPool come here without returning
    // the same parachute twice.
    if (Parachute) std::exchange(Parachute, {})->Get<Utilities::PoolObject>()->GoToPool();
}

void ParachuteMover::SoldierFinished() { _health->TakeDamage(CertainDeath, DamageSource::None, DamageType::None); }

void ParachuteMover::OnGoToPool() {
    DisableParachute();
    _tam->IsOnAir(false, 1);
    CancelAllCalls();
    // Of skips disabled movers, so a soldier reused within this frame gets a new one.
    SetEnabled(false);
    Destroy();
}

}  // namespace Enemy::Nav_AI
