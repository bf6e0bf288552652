#include "game/battle/units/vehicles/passengers.h"

#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/routes/route_movement_module.h"

/// Tells the vehicle that a soldier boarded when he returns to his pool.
class Passenger : public Component, public IPoolable {
    DECLARE_TYPE(Passenger, Component);

public:
    void OnPoolSpawn() override {}
    void OnGoToPool() override {
        Pooled.Raise();
        Pooled.UnsubscribeAll();
    }

    Event<> Pooled;
};

DEFINE_TYPE(Passenger) {}

void Passengers::Seat(Ref<Component> vehicle, Ref<SceneNode> soldier, Vec3 position, Vec3 facing) {
    soldier->SetPose(position, Rotation::Look(facing));
    soldiers.push_back(soldier);
    soldier->GetOrAdd<Passenger>()->Pooled.Subscribe(vehicle, [this, vehicle, soldier] {
        Remove(soldier);
        soldier->Get<EnemyHpController>()->EnemyDied.Unsubscribe(vehicle);
    });
}

void Passengers::StopSoldiers() const {
    for (const auto& soldier : soldiers) soldier->Get<RouteMovementModule>()->StopMovement();
}

void Passengers::AdoptSoldiers(Ref<SceneNode> vehicle) const {
    for (const auto& soldier : soldiers) soldier->SetParent(vehicle);
}

void Passengers::CrouchSoldiers() const {
    using namespace Enemy::Nav_AI;
    for (const auto& soldier : soldiers) soldier->Get<NavTroopController>()->ChangeMovementMode(MovementModes::Crouch);
}

void Passengers::Hurt(float damage, DamageSource source) const {
    for (const auto& soldier : std::vector(soldiers)) {
        soldier->Get<Damageable>()->TakeDamage(damage, source, DamageType::None);
    }
}
