/*
 * Adapts the strafing plane to a chase: reach and engine power are measured against the player's
 * plane, while the salvo is aimed at the player controller's node and the damage goes to the
 * player manager. The distances, speeds and damage come from the PlaneManager and are read at each
 * use, so a change there takes effect in flight.
 */
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/player/rides/player_ai_plane_controller.h"
#include "game/battle/units/aircraft/plane_manager.h"
#include "game/battle/units/aircraft/strafing_plane.h"

namespace Enemy::Aircraft {

using Managers::PlaneManager;

/// A fighter that sits on the tail of the player's plane.
class ChaseFighterPlane : public StrafingPlane {
    DECLARE_TYPE(ChaseFighterPlane, StrafingPlane);

public:
    void OnPoolSpawn() override;

private:
    static constexpr float AttackConeDegrees = 45;
    static constexpr float FollowingPower = 0.6f;

    static Vec3 Quarry() { return Player::Vehicle::PlayerAIPlaneController::Instance()->Node()->Position(); }
    bool IsTargetInReach() const override;
    Ref<SceneNode> SalvoTarget() const override;
    void HitTarget() override;
    void RandomEnginePower() override;
};

DEFINE_TYPE(ChaseFighterPlane) {}

void ChaseFighterPlane::OnPoolSpawn() {
    StrafingPlane::OnPoolSpawn();
    // A speed of 0 means that there is no launch of its own, and whatever the base spawn set up
    // stays.
    if (const float speed = PlaneManager::Instance()->ChaseFighterInitialSpeed; speed != 0) Launch(speed);
}

bool ChaseFighterPlane::IsTargetInReach() const {
    return IsAhead(Quarry(), AttackConeDegrees, PlaneManager::Instance()->ChaseFighterAttackableDistance);
}

// Null once the player's plane is out of the cone or too far off.
Ref<SceneNode> ChaseFighterPlane::SalvoTarget() const {
    return IsTargetInReach() ? Player::PlayerController::Instance()->Node() : nullptr;
}

void ChaseFighterPlane::HitTarget() {
    Player::PlayerManagerSingleton::Instance()->TakeDamage(ToInt(PlaneManager::Instance()->ChaseFighterDamage), true,
                                                           Node());
}

void ChaseFighterPlane::RandomEnginePower() {
    const auto tuning = PlaneManager::Instance();
    const float distance = Distance(Node()->Position(), Quarry());
    // The far distance is tested first, so it wins if the two ranges overlap. Between them the
    // engine runs at 1, and within the follow distance at 0.6, so that the fighter drops back
    // rather than overshoots.
    if (distance >= tuning->ChaseFighterFastSpeedMinimumDistance) {
        Throttle(tuning->ChaseFighterFastSpeedMultiplier);
    } else {
        Throttle(distance <= tuning->ChaseFighterFollowDistance ? FollowingPower : 1);
    }
}

}  // namespace Enemy::Aircraft
