/*
 * A repeating timer tries to add one soldier at a time, and each soldier walks from one random
 * point to another. The live count rises with a successful spawn and falls when the soldier goes
 * back to his pool, which makes room for the next.
 */
#include "game/battle/units/spawning/cosmetic_soldier_manager.h"

#include "engine/base/random.h"
#include "game/battle/units/allies/nav_cosmetic_ally.h"
#include "game/battle/units/spawning/weighted_draw.h"
#include "game/core/pools/object_pooler.h"

namespace ExtraManagers {

DEFINE_TYPE(CosmeticSoldierManager) {
    FIELD(cosmeticSoldierTemplates).Required();
    FIELD(cosmeticChances);
    FIELD(maxSoldierCount);
    FIELD(spawnDelay);
    FIELD(points);
    FIELD(_liveCosmeticSoldierCount).RunTime();
}

void CosmeticSoldierManager::OnStart() {
    if (points.empty()) points = Node()->Children();
    CallEvery(0, spawnDelay, &CosmeticSoldierManager::SpawnSoldier);
}

void CosmeticSoldierManager::SpawnSoldier() {
    if (_liveCosmeticSoldierCount >= maxSoldierCount) return;
    ResetAvailablePoints();
    const Vec3 start = GetAvailablePoint()->Position();
    const Ref<SceneNode> copy = Utilities::ObjectPooler::Instance()->Spawn(RandomSoldierTemplateName(), start);
    // A failed spawn leaves before the count is raised, so it takes up no place.
    if (!copy) return;
    const Ref<NavCosmeticAlly> ally = copy->Get<NavCosmeticAlly>();
    ally->OnCosmeticAllyGoToPool.Subscribe(this, [this, ally] {
        CosmeticAllyDied();
        // The handler removes itself, or a soldier reused from the pool would lower the count more
        // than once on his next return.
        ally->OnCosmeticAllyGoToPool.Unsubscribe(this);
    });
    ally->NavMove(GetAvailablePoint()->Position(), false);
    ++_liveCosmeticSoldierCount;
}

void CosmeticSoldierManager::ResetAvailablePoints() {
    _availablePoints = points;
    std::erase_if(_availablePoints, [](const Ref<SceneNode>& point) { return !point; });
}

Ref<SceneNode> CosmeticSoldierManager::GetAvailablePoint() {
    const Ref<SceneNode> point = Random::Pick(_availablePoints);
    // Taking the drawn point out keeps the destination apart from the start: with points A and B,
    // a start at A leaves only B. A single point is refilled and serves as both.
    std::erase(_availablePoints, point);
    if (_availablePoints.empty()) ResetAvailablePoints();
    return point;
}

std::string CosmeticSoldierManager::RandomSoldierTemplateName() const {
    const Template drawn = DrawByWeight(cosmeticSoldierTemplates, cosmeticChances);
    return drawn ? drawn.Name() : "";
}

}  // namespace ExtraManagers
