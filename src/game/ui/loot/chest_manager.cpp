#include "game/ui/loot/chest_manager.h"

#include "game/ui/loot/chest_data_mediator.h"

namespace UI::MainScreen::MainUI::LootBox {

DEFINE_TYPE(ChestManager) {}

void ChestManager::OnCreate() {
    if (!ClaimInstance()) Destroy();
}

bool ChestManager::IsChestReadyForOpened() {
    const auto chests = Mediator::ChestDataMediator::GetChestData();
    return !chests.empty() && !chests.front()->locked;
}

}  // namespace UI::MainScreen::MainUI::LootBox
