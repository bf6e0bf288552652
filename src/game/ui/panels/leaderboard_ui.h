#pragma once

#include "game/core/states/modal_panel.h"

namespace UI {

/// The rankings page.
class LeaderboardUI : public ModalPanel {
    DECLARE_TYPE(LeaderboardUI, ModalPanel);

public:
    void OnSwitchToGlobal(bool /*val*/) {}
};

}  // namespace UI
