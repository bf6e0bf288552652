#pragma once

#include "game/core/singleton.h"
#include "game/economy/shop/shop_item.h"

namespace Assets::Scripts::UI::MainScreen::Shop::Panels {

/// A layout that holds a fixed number of offers.
class Panel : public Asset {
    DECLARE_TYPE(Panel, Asset);

public:
    /// Has a ShopPanel on its root.
    Template panelTemplate;
    int32_t itemCapacity = 0;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop::Panels

namespace Assets::Scripts::UI::DataTypes {

/// One category of the shop; its offers fill its panels in order.
struct ShopData {
    DECLARE_RECORD(ShopData);

    std::string shopDataName;
    int32_t CategoryId = 0;
    std::vector<MainScreen::Shop::ShopItem> CategoryItems;
    std::vector<std::shared_ptr<MainScreen::Shop::Panels::Panel>> CategoryPanels;
};

}  // namespace Assets::Scripts::UI::DataTypes

namespace Managers {

/// The shop's catalogue.
class ShopDataMediatorManager : public ScriptableSingleton<ShopDataMediatorManager> {
    DECLARE_TYPE(ShopDataMediatorManager, ScriptableSingleton<ShopDataMediatorManager>);

public:
    /// Both give nothing when no category has that id.
    const Assets::Scripts::UI::DataTypes::ShopData* CatIdToShopData(int32_t catId) const;
    std::optional<std::string> CatIdToShopName(int32_t catId) const;

    /// In the order of the shop's tabs.
    std::vector<Assets::Scripts::UI::DataTypes::ShopData> shopDatas;
};

}  // namespace Managers
