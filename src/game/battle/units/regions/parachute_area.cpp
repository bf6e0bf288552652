/*
 * Drops soldiers from the pool by parachute. SpawnParatroop places a trooper on a high ring around
 * the node, then AddParachuteToSoldier gives his ParachuteMover a speed, a landing point and a
 * parachute. The landing points are offsets from the node, either set as a field or laid out in
 * OnStart.
 */
#include "game/battle/units/regions/parachute_area.h"

#include "engine/base/random.h"
#include "game/battle/units/regions/parachute_mover.h"
#include "game/battle/units/routes/point_layout.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {
namespace {
constexpr float TestInterval = 5;
constexpr int32_t LandingPointCount = 8;
}  // namespace

DEFINE_TYPE(ParachuteArea) {
    FIELD(testMode);
    FIELD(pointVectors);
    FIELD(parachute).Required();
    FIELD(parachuteOffset);
    FIELD(unfreezeSoldierDelay);
    FIELD(parachuteDisableDelay);
    FIELD(soldier);
    FIELD(releaseHeight);
    FIELD(verticalSpeed);
    FIELD(topAreaRadius);
    FIELD(bottomAreaRadius);
    OPERATION(SpawnParatroop);
}

void ParachuteArea::OnStart() {
    // Points set beforehand are kept; bottomAreaRadius matters only when there are none.
    if (pointVectors.empty()) {
        PointLayout::AddRing(pointVectors, LandingPointCount, bottomAreaRadius);
        PointLayout::DropOffsets(pointVectors, Node()->Position());
    }
    if (testMode) CallEvery(0, TestInterval, &ParachuteArea::SpawnTest);
}

Vec3 ParachuteArea::RandomSpawnPoint() const {
    // Normalizing moves the random point out to the rim: with a topAreaRadius of 10 each trooper
    // starts 10 away from the centre, not somewhere inside.
    const Vec2 rim = Random::InDisc().Normalized() * topAreaRadius;
    return Node()->Position() + Vec3{rim.x, releaseHeight, rim.y};
}

Vec3 ParachuteArea::RandomLandingPoint() const { return Node()->Position() + Random::Pick(pointVectors); }

void ParachuteArea::SpawnParatroop(const std::string& poolName) {
    const Ref<SceneNode> trooper =
        Utilities::ObjectPooler::Instance()->Spawn(poolName, RandomSpawnPoint(), Node()->WorldRotation());
    if (trooper) AddParachuteToSoldier(trooper);
}

void ParachuteArea::AddParachuteToSoldier(Ref<SceneNode> trooper) {
    const Ref<ParachuteMover> mover = ParachuteMover::Of(trooper);
    mover->VerticalSpeed = verticalSpeed;
    mover->LandingPoint = RandomLandingPoint();
    // A mover that still holds a parachute keeps it and its delays; only the speed and the landing
    // point are renewed.
    if (mover->Parachute) return;
    mover->Parachute = Utilities::ObjectPooler::Instance()->Spawn(parachute, trooper->Position() + parachuteOffset,
                                                                  trooper->WorldRotation());
    // Parented to the trooper so that it comes down with him; the pool may have returned none.
    if (mover->Parachute) mover->Parachute->SetParent(trooper);
    mover->UnfreezeSoldierDelay = unfreezeSoldierDelay;
    mover->ParachuteDisableDelay = parachuteDisableDelay;
}

}  // namespace Enemy::Nav_AI
