#include "game/battle/units/vehicles/passengers.h"

#include "engine/physics/physics.h"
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

namespace {

/// Metres a second at which a body drops from a vehicle to the ground.
constexpr float FallSpeed = 5;

/// The top of the ground under a point, past the vehicle's own colliders.
std::optional<float> GroundUnder(Vec3 point, Ref<SceneNode> vehicle) {
    for (const RayHit& hit : Physics::RaycastAll(point, Vec3::Down, Physics::Far, LayerMask::Of({"Default"}))) {
        if (!hit.Node()->IsBelow(vehicle) && hit.Node() != vehicle) return hit.point.y;
    }
    return {};
}

}  // namespace

void Passengers::Seat(Ref<Component> vehicle, Ref<SceneNode> soldier, Vec3 position, Vec3 facing) {
    soldier->SetPose(position, Rotation::Look(facing));
    soldiers.push_back(soldier);
    soldier->Get<EnemyHpController>()->EnemyDied.Subscribe(vehicle, [this, vehicle, soldier] {
        if (Holds(soldier)) LetFall(soldier, vehicle);
    });
    soldier->GetOrAdd<Passenger>()->Pooled.Subscribe(vehicle, [this, vehicle, soldier] {
        Remove(soldier);
        soldier->Get<EnemyHpController>()->EnemyDied.Unsubscribe(vehicle);
    });
}

void Passengers::LetFall(Ref<SceneNode> soldier, Ref<Component> vehicle) {
    // He stays listed, so that those behind him still leave in their turn.
    if (soldier->IsBelow(vehicle->Node())) soldier->SetParent({});
    const auto mover = soldier->Get<RouteMovementModule>();
    mover->StartMovement();
    const Vec3 body = soldier->Position();
    if (const std::optional<float> ground = GroundUnder(body, vehicle->Node()); ground && *ground < body.y) {
        mover->target = body.WithY(*ground);
        mover->MoveSpeed = FallSpeed;
    }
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
