#pragma once

#include "engine/scene/component.h"
#include "game/economy/items/chest.h"

class Button;
class Image;
class Text;

namespace UI::MainScreen::MainUI::LootBox {

/// One chest slot: its chest waits its turn, counts down, or is ready once the server's clock says so.
class ChestComponent : public Component {
    DECLARE_TYPE(ChestComponent, Component);

public:
    /// Once for each slot, which comes to life when the server has told the time.
    void SetLinkedChest(std::shared_ptr<Game::Rewards::Chest> chest);
    static int32_t CalculateDiamondUnlockPrice(const Game::Rewards::Chest& chest);

    void OpenLootBoxPopup();

private:
    void Initialize();
    void UpdateServerTime();
    void GetChestData();
    void CheckForUnlockTime();
    void UpdateTimer();
    void UnlockLootBox();
    void JiggleAnim();
    void SpendDiamondToUnlock();

    Ref<Button> openLootboxButton;
    Ref<Button> unlockWithDiamondButton;
    Ref<Image> chestImage;
    Ref<SceneNode> openState;
    Ref<SceneNode> lockedState;
    Ref<SceneNode> timerState;
    Ref<SceneNode> buyButtonObject;
    Ref<Text> remainingTimeText;
    Ref<Text> diamondCost;

    std::shared_ptr<Game::Rewards::Chest> LinkedChest;
    DateTime CurrentServerDateTime;
    bool Locked = true;
};

}  // namespace UI::MainScreen::MainUI::LootBox
