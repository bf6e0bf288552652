#pragma once

#include "game/core/states/modal_panel.h"

namespace UI::MainScreen::Shop {

/// The shop page.
class ShopUI : public ModalPanel {
    DECLARE_TYPE(ShopUI, ModalPanel);

public:
    /// Builds that category afresh, even when it is the current one.
    void OpenRefreshCategory(int32_t catid);
    void OpenCategory(int32_t catid) { OpenRefreshCategory(catid); }
    void OpenFirstCategory() { OpenCategory(0); }
    void UpdateCategory() { PullData(); }

    int32_t currentCatid = 0;
    int32_t oldCatid = 0;
};

}  // namespace UI::MainScreen::Shop
