#pragma once

#include "engine/scene/component.h"

class Image;
class PanelItem;
class Text;

namespace Assets::Scripts::UI::MainScreen::Shop {

/// The widgets that show one offer.
struct ItemSpot {
    DECLARE_RECORD(ItemSpot);

    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Image> image;
    Ref<PanelItem> panelItem;
};

/// A panel of the shop, with its offer spots in the order in which they are filled.
class ShopPanel : public Component {
    DECLARE_TYPE(ShopPanel, Component);

public:
    std::vector<ItemSpot> itemSpotsOfPanel;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop
