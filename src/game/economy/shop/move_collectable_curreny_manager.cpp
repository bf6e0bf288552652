/*
 * Turns an amount of currency into a flight of icons: it finds the counter for the type, works out
 * how many icons to show and starts a new MoveCollectableCurreny for them.
 */
#include "game/economy/shop/move_collectable_curreny_manager.h"

#include "game/economy/shop/move_collectable_curreny.h"

DEFINE_TYPE(MoveCollectableCurrenyManager) {
    FIELD(coinPoint);
    FIELD(gemPoint);
    FIELD(energyPoint);
    FIELD(coinSize);
    FIELD(gemSize);
    FIELD(energySize);
    FIELD(moveCollectableCurreny).Required();
}

int32_t MoveCollectableCurrenyManager::IconCount(CollectableType type, int32_t amount) {
    constexpr int32_t CoinsPerIcon = 500, GemsPerIcon = 50, Fewest = 4, Most = 20;
    // One icon for each unit of energy, without the limits below.
    if (type == CollectableType::Energy) return amount;
    // 10000 coins give 20 icons; 600 coins give 1, which is raised to 4.
    return Clamp(amount / (type == CollectableType::Coin ? CoinsPerIcon : GemsPerIcon), Fewest, Most);
}

void MoveCollectableCurrenyManager::SpawnCollectableCurreny(CollectableType type, Vec3 startPoint,
                                                            int32_t collectableCount) {
    // The counter is asked where it is now, since a window can change its size.
    const Ref<SceneNode> counter = ByKind(type, coinPoint, gemPoint, energyPoint);
    if (!counter) return;
    // Each call makes its own instance, so flights can overlap.
    Instantiate(moveCollectableCurreny, startPoint, {})
        ->Get<MoveCollectableCurreny>()
        ->Animate(type, startPoint, counter->Position(), IconCount(type, collectableCount),
                  ByKind(type, coinSize, gemSize, energySize));
}
