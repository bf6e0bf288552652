#pragma once

#include "engine/scene/component.h"

class Button;
namespace UI::MainScreen::MainUI::LootBox {
class ChestComponent;
}

/// Warns before a battle that every chest slot is taken, and offers to open the first chest.
class AreUSureForBattle : public Component {
    DECLARE_TYPE(AreUSureForBattle, Component);

public:
    void AddListenerContinueButton(std::function<void()> openMission);
    void ClosePanel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddListenerOpenChest();
    void ShowConnection(bool isConnected);

    Ref<Button> ConfirmButton, AdButton, ContinueButton;
    Ref<SceneNode> Chest;
    Ref<SceneNode> chestNoConenction;
    Ref<UI::MainScreen::MainUI::LootBox::ChestComponent> chestComponent;
};
