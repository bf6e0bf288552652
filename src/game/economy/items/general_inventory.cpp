/*
 * Edits the player's items and chests directly inside the root save record, which SavedRecord
 * creates on first use. Each load of the save runs Initialize, which clears out null entries
 * before it tells listeners that the inventory is ready. Items are matched by name, chests by
 * object. Changes reach storage only with a save, and one is made here whenever a scene unloads.
 */
#include "game/economy/items/general_inventory.h"

#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/in_game_resources.h"
#include "game/economy/items/item_helper.h"
#include "game/ui/framework/sprite_database.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "platform/services/crash_reports.h"

namespace Game::Inventory {
namespace {

using Managers::SaveManager;

constexpr int32_t StarterPowerUps = 2;
constexpr int32_t StarterCoins = 15000;
constexpr int32_t StarterDiamonds = 10;

}  // namespace

DEFINE_TYPE(GeneralInventorySaveData) {
    FIELD(_inventory);
    FIELD(_chestInventory);
    FIELD(_inGameCurrency);
    FIELD(_premiumCurrency);
}

DEFINE_TYPE(GeneralInventory) {
    type.CreationOrder(-100);
    OPERATION(SaveInventoryState);
}

void GeneralInventory::OnCreate() {
    SaveManager::SaveGameLoaded->Subscribe(this, &GeneralInventory::Initialize);
    Scenes::Unloaded->Subscribe(this, [] { SaveInventoryState(); });
}

void GeneralInventory::Initialize() {
    // Entries without an item must go before anyone is told, because PowerUps reads the type of
    // each item without a null check.
    std::erase_if(Inventory(), [](const InventoryTuple& entry) { return !entry.InventoryItem; });
    std::erase(ChestInventory(), nullptr);
    // Set before the event, so listeners that look at the flag already find it true.
    Initialized = true;
    OnInitialized.Raise();
}

// The reference is good only while the root record holds this same object, so fetch it anew
// instead of keeping it.
GeneralInventorySaveData& GeneralInventory::SavedRecord() {
    auto& record = Managers::GameManager::Instance()->gameData->generalInventory;
    if (!record) record = std::make_shared<GeneralInventorySaveData>();
    return *record;
}

// The iterator points into the live list, so adding or erasing an entry can invalidate it. Null
// items are skipped, as a lookup may come before Initialize.
std::vector<InventoryTuple>::iterator GeneralInventory::FindEntry(std::string_view name) {
    return std::find_if(Inventory().begin(), Inventory().end(), [&](const InventoryTuple& entry) {
        return entry.InventoryItem && entry.InventoryItem->itemName == name;
    });
}

std::vector<InventoryTuple> GeneralInventory::PowerUps() {
    // Works on a copy, so changing a count in the result does not change the save.
    std::vector<InventoryTuple> powerUps = Inventory();
    std::erase_if(powerUps, [](const auto& entry) { return entry.InventoryItem->type != Item::ItemType::PowerUp; });
    return powerUps;
}

void GeneralInventory::AddItem(const std::shared_ptr<Item>& item) {
    if (!item) throw std::invalid_argument("A reward names no item");
    if (const auto entry = FindEntry(item->itemName); entry != Inventory().end()) {
        // The entry keeps the item object it already had. Counting by the object passed in can
        // therefore still give 0, while counting by name includes it.
        ++entry->ItemCount;
    } else {
        Inventory().push_back({1, item});
    }
}

bool GeneralInventory::HoldsChest(const std::shared_ptr<Rewards::Chest>& chest) {
    // Compares pointers, so a clone of a held chest is not found.
    return std::find(ChestInventory().begin(), ChestInventory().end(), chest) != ChestInventory().end();
}

// Does not look at MaxQueuedChests; ask HasRoomForChest first.
void GeneralInventory::AddChest(const std::shared_ptr<Rewards::Chest>& chest) { ChestInventory().push_back(chest); }

void GeneralInventory::RemoveItem(std::string_view itemName, int32_t numberOfItemsToRemove) {
    const auto entry = FindEntry(itemName);
    if (entry == Inventory().end()) return;
    // From a count of 5, removing 2 leaves 3, and removing 9 leaves 0 with the entry still listed.
    // An entry at 1 or below is erased.
    if (entry->ItemCount > 1) {
        entry->ItemCount = std::max(entry->ItemCount - numberOfItemsToRemove, 0);
    } else {
        Inventory().erase(entry);
    }
}

void GeneralInventory::RemoveItemCompletely(std::string_view itemName) {
    if (const auto entry = FindEntry(itemName); entry != Inventory().end()) Inventory().erase(entry);
}

std::optional<InventoryTuple> GeneralInventory::FindItem(std::string_view name) {
    const auto entry = FindEntry(name);
    return entry == Inventory().end() ? std::nullopt : std::optional(*entry);
}

int32_t GeneralInventory::FindItemCount(std::string_view name) {
    return FindItem(name).value_or(InventoryTuple()).ItemCount;
}

int32_t GeneralInventory::FindItemCount(const Item& item) {
    const auto entry = FindItem(item.itemName);
    return entry && entry->InventoryItem.get() == &item ? entry->ItemCount : 0;
}

void GeneralInventory::SaveInventoryState() {
    // A failed save is reported and goes no further, so it does not disturb the scene change that
    // may have asked for it.
    try {
        SaveManager::SaveGameData(SaveManager::SaveMode::WithServerTimestamp, true);
    } catch (const std::exception& error) {
        platform::CrashReports::Record(error);
        platform::CrashReports::Log(
            fmt::format("GeneralInventory Error: Failed to save inventory state. Ex: {}", error.what()));
    }
}

std::shared_ptr<Picture> GeneralInventory::GetItemSprite(int32_t id) {
    const auto database = InGameResources::Instance()->spriteDatabase;
    if (!database) return nullptr;
    for (const SpritePair& pair : database->spriteList) {
        if (pair.Id == id) return pair.SpriteImage;
    }
    return nullptr;
}

void GeneralInventory::AddStarterItems() {
    for (const auto& powerUp : ItemHelper::GetAllPowerups()) {
        // Removing first makes this a reset and not an addition: a player with 5 of a power-up
        // ends with 2. The new entry also holds the loaded item itself, so counting by object
        // works.
        RemoveItemCompletely(powerUp->itemName);
        Inventory().push_back({StarterPowerUps, powerUp});
    }
    UIDataMediator::Wallet().coins = StarterCoins;
    UIDataMediator::Wallet().diamonds = StarterDiamonds;
}

}  // namespace Game::Inventory
