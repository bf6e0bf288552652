/*
 * Plays the gun by feeding mouse and key input, so that the game handles it as it would a
 * person's. Each frame Play keeps or chooses a target through the Lookout, works out where to aim,
 * turns part of the way there, and then lets WorkTheGun decide about the trigger. The target, its
 * estimated velocity and the buttons held carry over from frame to frame, so Play must run once a
 * frame with that frame's length. LetGo must follow the last Play, or a button may stay down.
 */
#include "apps/playtest/gunner/gunner.h"

#include "engine/input/input_feed.h"
#include "game/battle/player/ammunition/direct_hit.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/automatic_weapon.h"
#include "game/battle/player/weapons/sniper_rifle.h"

using namespace Player::WeaponSystem;
using Player::PlayerController;

namespace {

constexpr float LookInterval = 0.25f;
constexpr float PatienceSeconds = 5;
/// Metres from the aim point at which he opens fire.
constexpr float RifleTolerance = 0.14f;
constexpr float BurstTolerance = 0.9f;
// Takes over from the burst tolerance beyond about 43 m: at 20 m, 0.9 m is 2.6 degrees, but at 100
// m only 0.5, and 1.2 is used.
constexpr float LeastToleranceDegrees = 1.2f;
constexpr float ScopeWithinDegrees = 6;
constexpr float StopAtHeat = 88;
constexpr float ResumeAtHeat = 45;

/// Yaw to the right (x) and pitch upward (y) from one direction to another, in degrees.
Vec2 TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 start = Rotation::Look(from).EulerAngles();
    const Vec3 end = Rotation::Look(to).EulerAngles();
    // Euler pitch grows downward, hence the minus. DeltaAngle takes the short way round, so a yaw
    // from 350 to 10 is 20 and not -340.
    return {DeltaAngle(start.y, end.y), -DeltaAngle(start.x, end.x)};
}

/// 0 for ammunition whose hit is taken at once.
float FlightSeconds(Ref<Weapon> gun, float distance) {
    const auto round = gun->LoadedAmmunition().Get<Player::AmmunitionSystem::Ammunition>();
    return !round || round.As<Player::AmmunitionSystem::DirectHit>() ? 0 : distance / round->Velocity();
}

// Only queues the press and the release; unlike Hand::Strike it does not step the game, since Play
// runs inside a frame loop.
void Strike(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
}

}  // namespace

void Gunner::Play(float frameSeconds) {
    const auto player = PlayerController::Instance();
    const Ref<Weapon> gun = player ? player->CurrentWeaponComponent() : nullptr;
    if (!gun || !gun->IsRunning() || !player->CanUseWeapon() || Time::Scale() == 0) return LetGo();

    KeepOrChooseTarget(gun);
    // The gun is still worked without a shot, so that the trigger is released and cooling goes on
    // while he reacts or has nobody to aim at.
    if (!target || Time::UnscaledNow() < reactsAt) return WorkTheGun(gun, false);

    const Vec3 point = AimPoint(gun, frameSeconds);
    const float miss = TurnToward(point, frameSeconds);
    const bool isRifle = static_cast<bool>(gun.As<SniperRifle>());
    // At small angles a metre at distance d spans about 57.3 / d degrees, which turns the
    // tolerances in metres into degrees.
    const float degreesPerMetre = RadiansToDegrees / Distance(point, PlayerEye()->Position());
    const float tolerance =
        isRifle ? RifleTolerance * degreesPerMetre : std::max(BurstTolerance * degreesPerMetre, LeastToleranceDegrees);
    // Only ever raises the scope here; it stays up between shots until the target is gone or LetGo
    // is called.
    if (isRifle && miss < ScopeWithinDegrees) Hold(MouseButton::Right, isZooming, true);
    WorkTheGun(gun, miss < tolerance + skill.tremor / 2);
}

void Gunner::LetGo() {
    Hold(MouseButton::Left, isFiring, false);
    Hold(MouseButton::Right, isZooming, false);
}

void Gunner::KeepOrChooseTarget(Ref<Weapon> gun) {
    const float now = Time::UnscaledNow();
    if (target && std::exchange(targetHealth, target.unit->CurrentHP()) != targetHealth) lastProgress = now;
    if (now < nextLook) return;
    nextLook = now + LookInterval;

    // Five seconds without a hit point lost puts the unit on the shunned list, so the choice below
    // passes it over.
    if (target && now > lastProgress + PatienceSeconds) {
        // A visible target is kept, except a boss: he is weighed again at every look, so that his
        // escort can draw the fire.
        lookout.GiveUpOn(target.unit);
    } else if (target && Lookout::CanSee(target) && !Lookout::IsBoss(target.unit)) {
        return;
    }
    const Ref<Damageable> before = target.unit;
    target = lookout.Choose(gun->DamageableTypes(), static_cast<bool>(gun.As<SniperRifle>()));
    // Even the same unit may come back with another spot, and the jump between the two would read
    // as velocity.
    lastSpot = lastDirection = std::nullopt;
    if (target.unit == before) return;
    // A trained 0.2 s becomes 0.14 to 0.26 s. Progress counts from the same moment, so reacting
    // does not use up the patience.
    reactsAt = lastProgress = now + skill.reactionSeconds * random.Range(0.7f, 1.3f);
    targetVelocity = Vec3::Zero;
}

Vec3 Gunner::AimPoint(Ref<Weapon> gun, float frameSeconds) {
    constexpr float EstimateSeconds = 0.15f;
    const Vec3 spot = target.spot->WorldCenter();
    // A running average: at 60 frames a second each frame weighs about 0.11, which evens out jerky
    // animation.
    if (lastSpot)
        targetVelocity = Lerp(targetVelocity, (spot - *lastSpot) / frameSeconds, frameSeconds / EstimateSeconds);
    lastSpot = spot;

    Vec3 point = spot;
    // The flight time depends on the point being sought, so it is refined once. For a target 100 m
    // off that flees at 10 m/s from a 100 m/s round, the passes give 110 m and then 111 m.
    for (int32_t refinement = 0; refinement < 2; ++refinement) {
        point = spot + targetVelocity * FlightSeconds(gun, Distance(point, PlayerEye()->Position())) * skill.lead;
    }
    return point;
}

float Gunner::TurnToward(Vec3 point, float frameSeconds) {
    const Vec3 direction = point - PlayerEye()->Position();
    const Vec2 error = TurnBetween(PlayerEye()->Forward(), direction);
    // Remembered as seen from the firing position, which turns when it rides a vehicle.
    const auto player = PlayerController::Instance();
    const SceneNode& mount = *player->Node();
    // How far the target has moved across the view since the last frame. It is added in full
    // below, so that he keeps up with a moving target while eagerness only closes the remaining
    // error.
    const Vec2 drift = lastDirection ? TurnBetween(mount.DirectionToWorld(*lastDirection), direction) : Vec2::Zero;
    lastDirection = mount.DirectionToLocal(direction);

    const float now = Time::UnscaledNow();
    const Vec2 wander = (Vec2{SmoothNoise(now * 1.5f, 0), SmoothNoise(now * 1.5f, 9)} * 2 - Vec2::One) * skill.tremor;
    // At 60 frames a second an eagerness of 7 closes about 12 percent of the error. The clamp
    // keeps a long frame from turning past the target.
    Vec2 turn = (error + wander / player->Magnification()) * Clamp01(skill.eagerness * frameSeconds) + drift;
    turn = turn.Normalized() * std::min(turn.Length(), skill.turnSpeed * frameSeconds);
    InputFeed::MoveMouse(turn / player->DegreesPerMousePixel());
    // The error before this frame's turn and without the wander, so the decision to fire lags the
    // mouse by one step.
    return error.Length();
}

void Gunner::WorkTheGun(Ref<Weapon> gun, bool isOnTarget) {
    if (const auto machineGun = gun.As<AutomaticWeapon>(); machineGun && skill.isTrained) {
        // Two thresholds keep him from stuttering at the limit: at a heat of 60 he fires on the
        // way up from cold, but rests on the way down from 88.
        isCooling = machineGun->CurrentHeatLevel() > (isCooling ? ResumeAtHeat : StopAtHeat);
    }
    // Only an automatic gun fires on while the button stays down.
    const bool mustPullAgain = isFiring && !gun.As<RapidFireWeapon>();
    Hold(MouseButton::Left, isFiring, isOnTarget && !isCooling && !gun->IsReloading() && !mustPullAgain);
    if (target) return;

    Hold(MouseButton::Right, isZooming, false);
    // Less than a third is left: of 30 rounds, 9 is low and 10 is not. The key waits for an empty
    // feed, so presses do not pile up.
    const bool isLow = gun->BulletsInMagazine * 3 < gun->MagazineSize();
    if (skill.isTrained && isLow && !gun->IsReloading() && InputFeed::IsDrained()) Strike(Key::R);
}

void Gunner::Hold(MouseButton button, bool& isDown, bool down) {
    // Feeds the button only when its state changes; the flag must therefore be changed nowhere
    // else, or it would no longer match what was fed.
    if (std::exchange(isDown, down) != down) InputFeed::SetButton(button, down);
}
