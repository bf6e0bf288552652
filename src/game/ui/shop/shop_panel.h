#pragma once

#include "engine/scene/component.h"

class Image;
class PanelItem;
class Text;

namespace Assets::Scripts::UI::MainScreen::Shop {

struct ShopItem;

/// The widgets that show one offer.
struct ItemSpot {
    DECLARE_RECORD(ItemSpot);

    /// Fills a spot that is fresh from its template, and its tile.
    void Show(const ShopItem& offer) const;

    Ref<Text> nameText;
    Ref<Image> currencyImage;
    Ref<Text> priceText;
    Ref<Text> oldPriceText;
    Ref<Image> image;
    Ref<Image> backgroundColorImage;
    Ref<PanelItem> panelItem;
    /// Shown on the coins-for-an-ad offer: the first when the day's ads are used up, the others until then.
    Ref<SceneNode> watchAdObjects;
    Ref<SceneNode> watchAdObjectsOn;
    Ref<Text> watchAdCountText;

private:
    void ShowAdsLeft() const;
};

/// A panel of the shop, with its offer spots in the order in which they are filled.
class ShopPanel : public Component {
    DECLARE_TYPE(ShopPanel, Component);

public:
    std::vector<ItemSpot> itemSpotsOfPanel;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop
