#pragma once

#include <unordered_set>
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

    struct PairHash {
        size_t operator()(const Pair& pair) const {
            return std::hash<uint64_t>()(pair.first * 0x9e3779b97f4a7c15 ^ pair.second);
        }
    };

    bool TouchedBefore(const Pair& pair) const { return std::ranges::binary_search(touchedBefore, pair); }

    /// The pairs that touch in this step, sorted and made unique at its end.
    std::vector<Pair> touching;
    /// The pairs that began to touch in this step, each told once.
    std::unordered_set<Pair, PairHash> begun;
    /// Sorted, so that ends are told in the same order on every run.
    std::vector<Pair> touchedBefore;
    std::vector<Pair> ended;
    std::vector<Change> changes;
    /// The volumes that may sweep or probe, in the order of their serials, and the volumes and components they were
    /// picked from.
    std::vector<Volume*> candidates;
    std::optional<std::pair<uint64_t, uint64_t>> candidatesAt;
};
