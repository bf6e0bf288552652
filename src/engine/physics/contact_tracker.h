#pragma once

#include <set>
#include <vector>

#include "engine/scene/component.h"

class PhysicsWorld;
struct Volume;

/// Finds the colliders that began or ceased to touch in a step, and tells their listeners.
class ContactTracker {
public:
    void Detect(PhysicsWorld& world);
    /// Listeners may change anything, so this runs apart from the search.
    void Deliver(PhysicsWorld& world);

private:
    /// Two serials, the lower first.
    using Pair = std::pair<uint64_t, uint64_t>;

    struct Change {
        uint64_t mover;
        uint64_t other;
        bool began;
        /// From where a swept mover stands to the point of contact.
        std::optional<Vec3> rewind;
    };

    static Pair PairOf(const Volume& a, const Volume& b);
    /// True when the volume was stopped by something solid.
    bool Sweep(PhysicsWorld& world, Volume& volume);
    void Probe(PhysicsWorld& world, Volume& volume);
    void Note(const Volume& mover, const Volume& other, std::optional<Vec3> rewind = {});
    void Deliver(const Change& change, Volume& mover, Volume& other);

    std::set<Pair> touching;
    std::set<Pair> touchedBefore;
    std::vector<Change> changes;
};
