#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/damage_kinds.h"

/// The soldiers aboard one vehicle, in seating order; one who returns to his pool is forgotten, and one who dies falls
/// off.
class Passengers {
public:
    /// The seconds after boarding at which those on a truck duck.
    static constexpr float CrouchDelay = 0.1f;

    const std::vector<Ref<SceneNode>>& All() const { return soldiers; }
    /// `vehicle` is the component that holds this list.
    void Seat(Ref<Component> vehicle, Ref<SceneNode> soldier, Vec3 position, Vec3 facing);
    void Remove(Ref<SceneNode> soldier) { std::erase(soldiers, soldier); }
    bool Holds(Ref<SceneNode> soldier) const { return std::ranges::count(soldiers, soldier) > 0; }
    void Clear() { soldiers.clear(); }

    /// Keeps them from walking off by themselves.
    void StopSoldiers() const;
    void AdoptSoldiers(Ref<SceneNode> vehicle) const;
    void UnAdoptSoldiers() const { AdoptSoldiers({}); }
    void CrouchSoldiers() const;
    void Hurt(float damage, DamageSource source) const;

private:
    /// A body leaves the vehicle and drops to the ground, there to sink as any other.
    static void LetFall(Ref<SceneNode> soldier, Ref<Component> vehicle);

    std::vector<Ref<SceneNode>> soldiers;
};
