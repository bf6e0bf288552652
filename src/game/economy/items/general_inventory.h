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
/// It works directly on the root save record, so any save writes its changes.
class GeneralInventory : public Singleton<GeneralInventory> {
    DECLARE_TYPE(GeneralInventory, Singleton<GeneralInventory>);

public:
    static constexpr int32_t MaxQueuedChests = 3;
    static inline PerRun<bool> Initialized;
    /// Raised after every load of the save.
    Event<> OnInitialized;

    std::vector<InventoryTuple>& Inventory() const { return SavedRecord()._inventory; }
    /// Its front is the chest that is unlocking.
    std::deque<std::shared_ptr<Rewards::Chest>>& ChestInventory() const { return SavedRecord()._chestInventory; }
    bool HasRoomForChest() const { return Count(ChestInventory()) < MaxQueuedChests; }
    std::vector<InventoryTuple> PowerUps() const;
    int32_t InGameCurrency() const { return SavedRecord()._inGameCurrency; }
    int32_t PremiumCurrency() const { return SavedRecord()._premiumCurrency; }

    void AddItem(const std::shared_ptr<Item>& item);
    void AddChest(const std::shared_ptr<Rewards::Chest>& chest);
    void RemoveItem(std::string_view itemName, int32_t numberOfItemsToRemove);
    void RemoveItemCompletely(std::string_view itemName);
    std::optional<InventoryTuple> FindItem(std::string_view name) const;
    int32_t FindItemCount(std::string_view name) const;
    /// Counts only an entry that holds this very object, never a copy from the save.
    int32_t FindItemCount(const Item& item) const;
    /// Also sends the cloud copy.
    void SaveInventoryState();

    static std::shared_ptr<Picture> GetItemSprite(int32_t id);
    static void AddStarterItems();

private:
    void OnCreate() override;
    void Initialize();
    static GeneralInventorySaveData& SavedRecord();
    std::vector<InventoryTuple>::iterator FindEntry(std::string_view name) const;
};

}  // namespace Game::Inventory
