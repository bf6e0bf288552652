/*
 * Builds one slot object for each chest the mediator returns and rebuilds the whole row whenever
 * it is listed. Listing happens at start, again when the inventory reports that it is initialized,
 * and on request from other code. Readiness to open is judged by the front chest alone.
 */
#include "game/ui/loot/chest_manager.h"

#include "game/core/extensions.h"
#include "game/economy/items/general_inventory.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loot/chest_component.h"
#include "game/ui/loot/chest_data_mediator.h"

namespace UI::MainScreen::MainUI::LootBox {

using Mediator::ChestDataMediator;

DEFINE_TYPE(ChestManager) {
    FIELD(chestPrefab).Required();
    FIELD(chestLocation).Required();
    OPERATION(ListChests);
}

void ChestManager::OnCreate() {
    if (!ClaimInstance()) return Destroy();
    // The inventory may become ready after OnStart has already listed the row, so its event lists
    // the row again.
    Game::Inventory::GeneralInventory::Instance()->OnInitialized.Subscribe(this, &ChestManager::ListChests);
}

void ChestManager::ListChests() {
    // The old slots go first, or each call would append the row once more.
    Utilities::Extensions::DestroyAllChildren(chestLocation);
    for (const auto& chest : ChestDataMediator::GetChestData()) SpawnSlot(chest, chestLocation);
}

Ref<ChestComponent> ChestManager::SpawnCurrentChest(Ref<SceneNode> parent) {
    // at() throws on an empty queue, so callers check first.
    return SpawnSlot(ChestDataMediator::GetChestData().at(0), parent);
}

Ref<ChestComponent> ChestManager::SpawnSlot(std::shared_ptr<Game::Rewards::Chest> chest, Ref<SceneNode> parent) {
    const auto slot = Instantiate(chestPrefab, parent)->Get<ChestComponent>();
    slot->SetLinkedChest(std::move(chest));
    return slot;
}

bool ChestManager::IsChestReadyForOpened() {
    const auto chests = ChestDataMediator::GetChestData();
    // The emptiness test must come first, because front() on an empty vector is undefined.
    return !chests.empty() && !chests.front()->locked;
}

DEFINE_TYPE(ChestShopShortCut) { OPERATION(GoChestShop); }

void ChestShopShortCut::GoChestShop() { UIManager::Instance()->OpenChestShop(); }

}  // namespace UI::MainScreen::MainUI::LootBox
