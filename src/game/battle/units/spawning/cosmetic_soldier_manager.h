#pragma once

#include "game/core/singleton.h"

namespace ExtraManagers {

/// Keeps a few allied soldiers, who only decorate the rear, walking between its points.
class CosmeticSoldierManager : public AutoCleanupSingleton<CosmeticSoldierManager> {
    DECLARE_TYPE(CosmeticSoldierManager, AutoCleanupSingleton<CosmeticSoldierManager>);

public:
    void SpawnSoldier();
    int32_t LiveCount() const { return _liveCosmeticSoldierCount; }

private:
    void OnStart() override;
    void ResetAvailablePoints();
    Ref<SceneNode> GetAvailablePoint();
    std::string RandomSoldierTemplateName() const;
    void CosmeticAllyDied() { --_liveCosmeticSoldierCount; }

    std::vector<Template> cosmeticSoldierTemplates;
    std::vector<int32_t> cosmeticChances{3, 1};
    int32_t maxSoldierCount = 0;
    float spawnDelay = 0;
    /// The children of its node, unless content names others.
    std::vector<Ref<SceneNode>> points;
    int32_t _liveCosmeticSoldierCount = 0;
    std::vector<Ref<SceneNode>> _availablePoints;
};

}  // namespace ExtraManagers
