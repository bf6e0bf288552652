/*
 * Grants the contents of an offer in a fixed order: coins, diamonds, items, heroes, then weapons.
 * ReceiveItems runs Grant and turns an exception into a logged false. Nothing is undone then, so a
 * second call grants the steps that had succeeded once more.
 */
#include "game/economy/items/item_bundle.h"

#include "game/battle/player/heroes/hero.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_to_method_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Game::Inventory {

DEFINE_TYPE(ItemBundle) {
    FIELD(Name);
    FIELD(BundleCoins);
    FIELD(BundleDiamonds);
    FIELD(BundleItems);
    FIELD(BundleHeroes);
    FIELD(BundleWeapons);
}

bool ItemBundle::ReceiveItems() const {
    try {
        Grant();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The bundle {} was granted only in part: {}", Name, error.what());
        return false;
    }
}

void ItemBundle::Grant() const {
    UIDataMediator::Instance()->AddCoins(BundleCoins);
    UIDataMediator::Instance()->AddDiamonds(BundleDiamonds);
    for (const InventoryTuple& line : BundleItems) {
        // A line with ItemCount 3 is handled three times, one unit each; a count of zero or less
        // grants nothing.
        for (int32_t unit = 0; unit < line.ItemCount; ++unit) {
            // Extras never enter the inventory here. Their handler is only queued, so the result
            // of ReceiveItems does not cover what it does later.
            if (line.InventoryItem && line.InventoryItem->type == Item::ItemType::Extras) {
                ItemToMethodManagerIAP::Instance()->InvokeMethodByName(line.InventoryItem->scriptMethodName);
            } else {
                GeneralInventory::AddItem(line.InventoryItem);
            }
        }
    }
    for (const auto& hero : BundleHeroes) Cards::UnlockManager::Instance()->UnlockHero(*hero);
    for (const auto& weapon : BundleWeapons) Cards::UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
}

}  // namespace Game::Inventory
