#pragma once

#include "game/core/states/modal_panel.h"

class PanelItem;
class Scrollbar;
namespace UI::Loot {
class ChestController;
}

namespace UI::MainScreen::Shop {

/// The shop page: a tab for each category, and the offers of one.
class ShopUI : public ModalPanel {
    DECLARE_TYPE(ShopUI, ModalPanel);

public:
    void PullData() override;
    void OpenFirstCategory() { OpenCategory(CatOrderToId(0)); }
    void OpenCategory(int32_t catid);
    /// Builds that category afresh, even when it is the current one.
    void OpenRefreshCategory(int32_t catid);
    /// What a tab calls, with its position in the catalogue.
    void OpenOrder(int32_t order);
    void UpdateCategory();

    static int32_t CatOrderToId(int32_t catOrder);
    /// -1 for an id that no category has.
    static int32_t CatIdToOrder(int32_t catId);
    /// Puts the length of unlimited energy on a line of its own.
    static std::string ShopTextEnligner(const std::string& inputText);

    int32_t currentCatid = 0;

private:
    void PrepareTile(PanelItem& tile) const;
    void SetCurrentToggle();
    void SendShopAnalyzeData() const;
    Routine ResetScrollbar();

    Ref<SceneNode> toggleArea;
    Ref<SceneNode> panelArea;
    Ref<Scrollbar> _scrollbar;
    Ref<Loot::ChestController> chestController;
};

}  // namespace UI::MainScreen::Shop
