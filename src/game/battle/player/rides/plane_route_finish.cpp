#include "engine/physics/collider.h"
#include "game/battle/flow/level_manager.h"

namespace Player::Vehicle {

/// Wins the battle when the player's ride enters its trigger.
class PlaneRouteFinish : public Component, public ContactListener {
    DECLARE_TYPE(PlaneRouteFinish, Component);

    void OnTriggerEnter(Ref<Collider> other) override {
        if (other->Node()->tag != "Player" || std::exchange(_isTriggered, true)) return;
        Managers::LevelManager::Instance()->OnAllGoalsCompleted();
    }

    bool _isTriggered = false;
};

DEFINE_TYPE(PlaneRouteFinish) {}

}  // namespace Player::Vehicle
