#pragma once

#include "engine/scene/component.h"

class Text;
namespace Game::Rewards {
class Chest;
}

namespace UI::MainScreen::Popups {

/// The popup in which a chest is unlocked and opened.
class ChestOpener : public Component {
    DECLARE_TYPE(ChestOpener, Component);

public:
    enum class OpenMode { OpenUnlocked, OpenLocked };

    void OpenLootBox() {}
    void OpenShopChest() {}

    Ref<SceneNode> unlockButtonsArea;
    Ref<SceneNode> skipButtonsArea;
    Ref<Text> headerText;
    Ref<Text> diamondCountText;

    int32_t diamondAmount = 0;
    int32_t LootboxId = 0;
    Ref<SceneNode> LootboxObject;
    OpenMode OpenAs = OpenMode::OpenUnlocked;
    std::shared_ptr<Game::Rewards::Chest> ChestData;
};

}  // namespace UI::MainScreen::Popups
