#pragma once

#include "engine/scene/component.h"

namespace UI::MainScreen::MainUI::LootBox {

/// The row of chest slots on the main screen.
class ChestManager : public Component, public HasInstance<ChestManager> {
    DECLARE_TYPE(ChestManager, Component);

public:
    static bool IsChestReadyForOpened();
    void ListChests() {}

private:
    void OnCreate() override;
};

}  // namespace UI::MainScreen::MainUI::LootBox
