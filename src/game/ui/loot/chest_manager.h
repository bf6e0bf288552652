#pragma once

#include "engine/scene/component.h"

namespace Game::Rewards {
class Chest;
}

namespace UI::MainScreen::MainUI::LootBox {

class ChestComponent;

/// The row of chest slots on the main screen.
class ChestManager : public Component, public HasInstance<ChestManager> {
    DECLARE_TYPE(ChestManager, Component);

public:
    void ListChests();
    /// A further slot for the chest at the front of the queue, which must not be empty.
    Ref<ChestComponent> SpawnCurrentChest(Ref<SceneNode> parent);
    static bool IsChestReadyForOpened();

private:
    void OnCreate() override;
    void OnStart() override { ListChests(); }
    Ref<ChestComponent> SpawnSlot(std::shared_ptr<Game::Rewards::Chest> chest, Ref<SceneNode> parent);

    Template chestPrefab;
    Ref<SceneNode> chestLocation;
};

/// Leads from an empty chest slot to the shop's chests.
class ChestShopShortCut : public Component {
    DECLARE_TYPE(ChestShopShortCut, Component);

public:
    void GoChestShop();
};

}  // namespace UI::MainScreen::MainUI::LootBox
