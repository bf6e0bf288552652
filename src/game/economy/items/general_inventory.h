#pragma once

#include "game/core/singleton.h"
#include "game/economy/items/chest.h"

namespace Game::Inventory {

/// The inventory as the root save record holds it.
struct GeneralInventorySaveData {
    DECLARE_RECORD(GeneralInventorySaveData);

    std::vector<InventoryTuple> _inventory;
    std::deque<std::shared_ptr<Rewards::Chest>> _chestInventory;
    int32_t _inGameCurrency = 0;
    int32_t _premiumCurrency = 0;
};

/// The items and queued chests that the player holds between battles.
///
/// It works directly on the root save record, so any save writes its changes and any scene can make them.
class GeneralInventory : public Singleton<GeneralInventory> {
    DECLARE_TYPE(GeneralInventory, Singleton<GeneralInventory>);

public:
    static constexpr int32_t MaxQueuedChests = 3;
    static inline PerRun<bool> Initialized;
    /// Raised after every load of the save.
    Event<> OnInitialized;

    static std::vector<InventoryTuple>& Inventory() { return SavedRecord()._inventory; }
    /// Its front is the chest that is unlocking.
    static std::deque<std::shared_ptr<Rewards::Chest>>& ChestInventory() { return SavedRecord()._chestInventory; }
    static bool HoldsChest(const std::shared_ptr<Rewards::Chest>& chest);
    static bool HasRoomForChest() { return Count(ChestInventory()) < MaxQueuedChests; }
    static std::vector<InventoryTuple> PowerUps();
    static int32_t InGameCurrency() { return SavedRecord()._inGameCurrency; }
    static int32_t PremiumCurrency() { return SavedRecord()._premiumCurrency; }

    static void AddItem(const std::shared_ptr<Item>& item);
    static void AddChest(const std::shared_ptr<Rewards::Chest>& chest);
    static void RemoveItem(std::string_view itemName, int32_t numberOfItemsToRemove);
    static void RemoveItemCompletely(std::string_view itemName);
    static std::optional<InventoryTuple> FindItem(std::string_view name);
    static int32_t FindItemCount(std::string_view name);
    /// Counts only an entry that holds this very object, never a copy from the save.
    static int32_t FindItemCount(const Item& item);
    /// Also sends the cloud copy.
    static void SaveInventoryState();

    static std::shared_ptr<Picture> GetItemSprite(int32_t id);
    static void AddStarterItems();

private:
    void OnCreate() override;
    void Initialize();
    static GeneralInventorySaveData& SavedRecord();
    static std::vector<InventoryTuple>::iterator FindEntry(std::string_view name);
};

}  // namespace Game::Inventory
