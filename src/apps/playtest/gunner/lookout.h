#pragma once

#include "engine/physics/collider.h"
#include "game/battle/units/damageable.h"

/// The eyes of the scripted gunner: which enemy he can see, and where on it to aim.
class Lookout {
public:
    struct Target {
        Ref<Damageable> unit;
        Ref<Collider> spot;

        explicit operator bool() const {
            return unit && spot && spot->IsRunning() && !unit->IsDead() && !unit->IsImmune;
        }
    };

    explicit Lookout(bool prefersHeads) : prefersHeads(prefersHeads) {}

    /// The nearest to the line of sight and to the player, among those of these kinds; may be empty.
    Target Choose(const std::vector<Damageable::TargetType>& kinds, bool isRifle);
    static bool CanSee(const Target& target);
    static bool IsBoss(Ref<Damageable> unit);
    /// Passes a unit over for a while: it is out of the gun's arc, or shots do not reach it.
    void GiveUpOn(Ref<Damageable> unit);

private:
    struct Shunned {
        Ref<Damageable> unit;
        float until;
    };

    std::vector<Ref<Collider>> SpotsOn(Ref<Damageable> unit, bool headFirst) const;

    bool prefersHeads;
    std::vector<Shunned> shunned;
};

/// The main camera's node.
Ref<SceneNode> PlayerEye();
