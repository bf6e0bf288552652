#include "game/ui/shop/shop_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/shop/panel_item.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

DEFINE_TYPE(ItemSpot) {
    FIELD(nameText);
    FIELD(priceText);
    FIELD(image);
    FIELD(panelItem);
}

DEFINE_TYPE(ShopPanel) { FIELD(itemSpotsOfPanel); }

}  // namespace Assets::Scripts::UI::MainScreen::Shop
