/*
 * Lays one booster for each entry of a level's list when the spawner is created, matching each
 * kind to a spawn point and a template. Kinds without a point are logged and skipped, so the rest
 * are still laid.
 */
#include "game/battle/player/boosters/booster.h"

namespace Player::BoosterSystem {

/// Where a booster of one kind is laid.
struct BoosterSpawnPoint {
    DECLARE_RECORD(BoosterSpawnPoint);

    Ref<SceneNode> SpawnPlace;
    // Left unset, this is Mine, the enumerator with value zero.
    Booster::BoosterType SpawnType{};
};

DEFINE_TYPE(BoosterSpawnPoint) {
    FIELD(SpawnPlace).Required();
    FIELD(SpawnType);
}

/// Lays a level's boosters.
class BoosterSpawner : public Component, public HasInstance<BoosterSpawner> {
    DECLARE_TYPE(BoosterSpawner, Component);

    void OnCreate() override;
    const Template& TemplateOf(Booster::BoosterType kind) const;

    Template mineTemplate;
    Template claymoreTemplate;
    Template barrelTemplate;
    std::vector<Booster::BoosterType> availableBoosters;
    std::vector<BoosterSpawnPoint> boosterSpawns;
};

DEFINE_TYPE(BoosterSpawner) {
    FIELD(mineTemplate).Required();
    FIELD(claymoreTemplate).Required();
    FIELD(barrelTemplate).Required();
    FIELD(availableBoosters);
    FIELD(boosterSpawns);
}

void BoosterSpawner::OnCreate() {
    BecomeInstance();
    for (const Booster::BoosterType kind : availableBoosters) {
        // The first point of the kind wins, so a kind listed twice is laid twice at the same
        // place.
        const auto point = std::ranges::find(boosterSpawns, kind, &BoosterSpawnPoint::SpawnType);
        if (point == boosterSpawns.end()) {
            Log::Error("{} has no spawn point for a {}", Node()->Path(), NameOf(kind));
            continue;
        }
        // Only the position is taken from the spawn point; its rotation has no effect.
        Instantiate(TemplateOf(kind), point->SpawnPlace->Position(), Rotation::Identity);
    }
}

const Template& BoosterSpawner::TemplateOf(Booster::BoosterType kind) const {
    if (kind == Booster::BoosterType::Mine) return mineTemplate;
    // Barrel is the fallthrough, so a kind added to the enum needs its own branch here, or it gets
    // the barrel template.
    return kind == Booster::BoosterType::Claymore ? claymoreTemplate : barrelTemplate;
}

}  // namespace Player::BoosterSystem
