#include "game/ui/shop/shop_ui.h"

namespace UI::MainScreen::Shop {

DEFINE_TYPE(ShopUI) {}

void ShopUI::OpenRefreshCategory(int32_t catid) {
    oldCatid = std::exchange(currentCatid, catid);
    PullData();
}

}  // namespace UI::MainScreen::Shop
