/*
 * Puts single soldiers by the roadside, either as soon as their point starts or when their section
 * is called. Waiting points enter themselves in the manager's list, and ActivatePointsWithSection
 * wakes those that match. Each point takes a soldier from SpawnManager and hands him a place to
 * run to, if he has a run range.
 */
#include "game/battle/units/vehicles/motorcycle_manager.h"

#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/spawning/spawn_manager.h"

namespace {
constexpr int32_t NavPointTries = 10;
constexpr float MeshSearchRadius = 5;
constexpr float OnMeshTolerance = 0.2f;
}  // namespace

DEFINE_TYPE(MotorcycleManager) { FIELD(motorcycleEnemySoldierDamage); }

// Reaches only points whose OnStart has already run. Points stay listed afterwards, so calling a
// section twice relies on ActivateSoldier ignoring repeats.
void MotorcycleManager::ActivatePointsWithSection(MotorcycleSections sectionToActivate) {
    for (const auto& point : SoldierPoints) {
        if (point->section == sectionToActivate) point->ActivateSoldier();
    }
}

DEFINE_TYPE(MotorCycleSoldierPoint) {
    FIELD(startActive);
    FIELD(soldierTemplate).Required();
    FIELD(runRange);
    FIELD(shootDistanceRandomness);
    FIELD(moveDelay);
    FIELD(moveDelayRandomness);
    FIELD(section);
}

void MotorCycleSoldierPoint::OnStart() {
    if (startActive) {
        ActivateSoldier();
    } else {
        MotorcycleManager::Instance()->SoldierPoints.push_back(this);
    }
}

void MotorCycleSoldierPoint::ActivateSoldier() {
    if (std::exchange(didActivate, true)) return;
    const auto soldier = Managers::SpawnManager::TakeSoldier(soldierTemplate, Node()->Position());
    soldier->Get<EnemyHpController>()->countTowardsGoal = false;
    // A zero range passes the same zero vector that a failed search does.
    soldier->EnterMotorcycleRoutine(runRange == 0 ? Vec3::Zero : GenerateNavPoint(), shootDistanceRandomness, moveDelay,
                                    moveDelayRandomness);
}

Vec3 MotorCycleSoldierPoint::GenerateNavPoint() const {
    for (int32_t retryCount = 0; retryCount < NavPointTries; ++retryCount) {
        const Vec2 offset = Random::InDisc() * runRange;
        const Vec3 candidate = Node()->Position() + Vec3{offset.x, 0, offset.y};
        const auto onMesh = Navigation::NearestPoint(candidate, MeshSearchRadius);
        // The mesh may be searched up to 5 metres away, but the candidate counts only if it lies
        // almost on it: 0.1 metres off is accepted, 0.5 is not. Height counts too, and candidates
        // keep the node's height, so the node itself must stand close to the mesh surface.
        if (onMesh && Distance(*onMesh, candidate) < OnMeshTolerance) return candidate;
    }
    Log::Error("Motorcycle point cant find available nav point: {}", Node()->Path());
    return Vec3::Zero;
}
