#pragma once

#include "engine/scene/component.h"

class Button;
class Camera;
class Text;
namespace Game::Rewards {
class Chest;
}
namespace UI::Loot {
class ChestController;
}

namespace UI::MainScreen::Popups {

/// The popup in which a chest is unlocked and opened.
class ChestOpener : public Component {
    DECLARE_TYPE(ChestOpener, Component);

public:
    enum class OpenMode { OpenUnlocked, OpenLocked };

    /// Opens a chest of the queue, if it is still there, and starts the next one's timer.
    void OpenLootBox();
    /// Opens a chest that was never queued.
    void OpenShopChest();
    void TryUnlockingWithDiamond();
    void OnWatchAdButtonClick();

    Ref<SceneNode> unlockButtonsArea;
    Ref<SceneNode> skipButtonsArea;
    Ref<Text> headerText;
    Ref<Text> diamondCountText;
    int32_t diamondAmount = 0;
    int32_t LootboxId = 0;
    /// The slot that was tapped.
    Ref<SceneNode> LootboxObject;
    OpenMode OpenAs = OpenMode::OpenUnlocked;
    std::shared_ptr<Game::Rewards::Chest> ChestData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowConnection(bool isConnected);
    void UnlockWithDiamond();
    void GrantContents();
    void ReduceChestTimer();
    void ControlIsOpenedChest();
    void ListChests();

    Ref<Loot::ChestController> ChestObject;
    Ref<Camera> chestRendererCamera;
    Ref<SceneNode> chestNoConnection;
    Ref<Button> adButton;
};

}  // namespace UI::MainScreen::Popups
