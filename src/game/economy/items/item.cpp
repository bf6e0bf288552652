/*
 * Registers which fields of items and of counted or currency tuples are stored, and finds an
 * item's picture. The pictures are not saved but itemIconId is, so an item without its own picture
 * gets one from the general inventory by that id.
 */
#include "game/economy/items/item.h"

#include "engine/render/picture.h"
#include "game/economy/items/general_inventory.h"

namespace Game::Inventory {

DEFINE_TYPE(Item) {
    FIELD(itemName).Required();
    FIELD(weaponName);
    FIELD(itemIcon).Unsaved();
    FIELD(cardIcon).Unsaved();
    FIELD(itemIconId);
    FIELD(type);
    FIELD(grade);
    FIELD(scriptName);
    FIELD(description);
    FIELD(scriptMethodName);
    FIELD(count);
    FIELD(weaponLevel);
}

DEFINE_TYPE(InventoryTuple) {
    FIELD(ItemCount);
    FIELD(InventoryItem);
    FIELD(Gems);
    FIELD(Coins);
}

std::shared_ptr<Picture> Item::Icon() const {
    return itemIcon ? itemIcon : GeneralInventory::GetItemSprite(itemIconId);
}

}  // namespace Game::Inventory
