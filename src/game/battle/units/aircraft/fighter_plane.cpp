/*
 * Flies a fighter in one of two modes, fixed by the targets field. Against the player, it launches
 * when the pool spawns it and keeps the player as its target. Against allies, it also starts its
 * flight in OnStart, and a routine keeps choosing the closest of allyTargets. Reach, damage and
 * engine power all branch on that mode and share _currentTarget.
 */
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/aircraft/plane_manager.h"
#include "game/battle/units/aircraft/strafing_plane.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Enemy::Aircraft {

/// A fighter on a flight route, which strafes the player or hunts allied planes.
class FighterPlane : public StrafingPlane {
    DECLARE_TYPE(FighterPlane, StrafingPlane);

public:
    enum class TargetType { Player, Ally };

    void OnPoolSpawn() override;

private:
    static constexpr float SearchInterval = 2;
    static constexpr float AttackConeDegrees = 65;
    static constexpr float CloseDistance = 150;
    static constexpr float CatchUpPower = 2;
    static constexpr float ClosePower = 0.7f;

    bool HuntsAllies() const { return targets == TargetType::Ally; }
    void OnEnable() override;
    void OnStart() override;
    bool IsTargetInReach() const override;
    Ref<SceneNode> SalvoTarget() const override { return _currentTarget; }
    void HitTarget() override;
    void RandomEnginePower() override;
    Routine SearchForAllies();

    TargetType targets = TargetType::Player;
    float initialSpeed = 30;
    std::vector<Ref<SceneNode>> allyTargets;
    Ref<SceneNode> _currentTarget;
};

DEFINE_TYPE(FighterPlane) {
    FIELD(targets);
    FIELD(initialSpeed);
    FIELD(allyTargets);
}

// Started from here rather than from the spawn, so a hunter placed in the scene searches too.
void FighterPlane::OnEnable() {
    if (HuntsAllies()) StartRoutine(SearchForAllies());
}

void FighterPlane::OnStart() {
    StrafingPlane::OnStart();
    // A fighter that goes for the player waits for OnPoolSpawn to launch it.
    if (!HuntsAllies()) return;
    StartFlight();
    Launch(initialSpeed);
}

void FighterPlane::OnPoolSpawn() {
    StrafingPlane::OnPoolSpawn();
    Launch(initialSpeed);
    if (!HuntsAllies()) _currentTarget = Player::PlayerController::Instance()->Node();
}

// Searches again every 2 seconds, so in between the target may no longer be the closest one.
Routine FighterPlane::SearchForAllies() {
    while (true) {
        _currentTarget = ShootingTrackerSingleton::GetClosestTransform(allyTargets, Node()->Position());
        co_await RealSeconds(SearchInterval);
    }
}

bool FighterPlane::IsTargetInReach() const {
    if (!HuntsAllies()) return StrafingPlane::IsTargetInReach();
    // There may be no target, for instance before the first search.
    return _currentTarget && IsAhead(_currentTarget->Position(), AttackConeDegrees, attackableAreaRadius);
}

// When hunting allies it needs a current target, which IsTargetInReach checks for.
void FighterPlane::HitTarget() {
    const int32_t hit = Managers::PlaneManager::Instance()->fighterDamage;
    if (HuntsAllies()) {
        _currentTarget->Get<Damageable>()->TakeDamage(static_cast<float>(hit), DamageSource::None, DamageType::None);
    } else {
        Player::PlayerManagerSingleton::Instance()->TakeDamage(hit, true, Node());
    }
}

void FighterPlane::RandomEnginePower() {
    // Without an ally to chase there is no distance to go by, so the base picks the power.
    if (!HuntsAllies() || !_currentTarget) return StrafingPlane::RandomEnginePower();
    const float distance = Distance(Node()->Position(), _currentTarget->Position());
    // With an attackableAreaRadius of 400, a distance of 500 gives a power of 2, 300 gives 1 and
    // 100 gives 0.7.
    Throttle(distance >= attackableAreaRadius ? CatchUpPower : distance <= CloseDistance ? ClosePower : 1);
}

}  // namespace Enemy::Aircraft
