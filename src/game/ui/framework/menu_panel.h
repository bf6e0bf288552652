#pragma once

#include "game/core/states/modal_panel.h"

namespace UI {

/// The main menu's panel.
class MenuPanel : public ModalPanel {
    DECLARE_TYPE(MenuPanel, ModalPanel);

public:
    Ref<SceneNode> MissionDetailsMenu;
};

}  // namespace UI
