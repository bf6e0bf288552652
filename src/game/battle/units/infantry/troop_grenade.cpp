/*
 * Moves a grenade along an arc from where it stands to its target in a set time, then bursts it
 * and hurts either the player or up to two targets around it. SetupGrenade starts the flight, and
 * _grenadeMoving marks it until Burst. Shooting the grenade down takes the same Burst but deals no
 * damage.
 */
#include "game/battle/units/infantry/troop_grenade.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/battle/units/damageable.h"

namespace Enemy::Nav_AI {
namespace {
constexpr int32_t MostVictims = 2;
constexpr float ShotDownLingerSeconds = 1;
constexpr float LevelTolerance = 0.1f;
}  // namespace

DEFINE_TYPE(TroopGrenade) {
    FIELD(grenadeMeshRenderer).Required();
    FIELD(grenadeCollider).Required();
    FIELD(grenadeIndicator).Required();
    FIELD(hpController).Required();
    OPERATION(ExplodeByDamage);
}

Vec3 TroopGrenade::SampleParabola(Vec3 start, Vec3 end, float height, float t) {
    const float fromMiddle = 2 * t - 1;
    const Vec3 travel = end - start;
    Vec3 up = Vec3::Up;
    if (std::abs(travel.y) >= LevelTolerance) {
        // On a slope the bulge is square to the line of travel and still points upward: for travel
        // (1, 1, 0) the cross products give (1, -1, 0), which the sign turns into (-1, 1, 0)
        // before scaling.
        up = Cross(Cross(travel, travel.WithY(0)), travel).Normalized() * (travel.y > 0 ? -1.0f : 1.0f);
    }
    // The bulge is 0 at both ends, 0.75 of the height at t = 0.25 and full at 0.5.
    return start + travel * t + up * ((1 - fromMiddle * fromMiddle) * height);
}

void TroopGrenade::SetupGrenade(Vec3 target, float time, float height, bool targetIsPlayer) {
    _timeCounter = 0;
    _startPos = Node()->Position();
    _endPos = target;
    _travelTime = time;
    _height = height;
    _targetIsPlayer = targetIsPlayer;
    _grenadeMoving = true;
}

void TroopGrenade::OnFrame() {
    if (!_grenadeMoving) return;
    _timeCounter += Time::Delta();
    Node()->SetPosition(SampleParabola(_startPos, _endPos, _height, Clamp01(_timeCounter / _travelTime)));
    if (_timeCounter < _travelTime) return;
    Burst(LingerSeconds);
    _targetIsPlayer ? HurtPlayer() : Explode();
}

void TroopGrenade::Explode() {
    StrikeAround(Node(), damageRadius, MostVictims,
                 [](Damageable& target) { target.InstaDeath(DamageSource::EnemyGrenade); });
}

void TroopGrenade::ExplodeByDamage() {
    // A hit after the burst is ignored, so it can't set off a second explosion or a second return
    // to the pool.
    if (_grenadeMoving) Burst(ShotDownLingerSeconds);
}

void TroopGrenade::Burst(float secondsUntilPooled) {
    _grenadeMoving = false;
    ShowExplosion(1);
    Show(false);
    CallAfter(secondsUntilPooled, &TroopGrenade::DisableGrenade);
}

void TroopGrenade::Show(bool shown) {
    grenadeCollider->SetEnabled(shown);
    grenadeMeshRenderer->SetEnabled(shown);
    grenadeIndicator->SetActive(shown);
}

void TroopGrenade::DisableGrenade() {
    Get<Utilities::PoolObject>()->GoToPool();
    // SetupGrenade doesn't turn these parts on, so without this the next flight would be unseen
    // and have no collider.
    Show(true);
}

void TroopGrenade::OnGoToPool() { hpController->OnGoToPool(); }

void TroopGrenade::OnPoolSpawn() { hpController->OnPoolSpawn(); }

}  // namespace Enemy::Nav_AI
