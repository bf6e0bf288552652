/*
 * Copies the front of the inventory's chest queue, up to MaxQueuedChests, so that callers hold a
 * list of their own.
 */
#include "game/ui/loot/chest_data_mediator.h"

#include "game/economy/items/general_inventory.h"

namespace UI::Mediator {

using Game::Inventory::GeneralInventory;

DEFINE_TYPE(ChestDataMediator) {}

void ChestDataMediator::OnCreate() {
    if (!ClaimInstance()) Destroy();
}

std::vector<std::shared_ptr<Game::Rewards::Chest>> ChestDataMediator::GetChestData() {
    const auto& queue = GeneralInventory::ChestInventory();
    // Taking the smaller count keeps the end iterator inside a short queue; an empty queue gives
    // an empty list.
    return {queue.begin(), queue.begin() + std::min(Count(queue), GeneralInventory::MaxQueuedChests)};
}

}  // namespace UI::Mediator
