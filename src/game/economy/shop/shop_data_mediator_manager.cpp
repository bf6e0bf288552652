/*
 * Registers the fields of the shop's catalogue and looks its categories up by id. The name lookup
 * goes through CatIdToShopData, so both lookups pick the same category.
 */
#include "game/economy/shop/shop_data_mediator_manager.h"

namespace Assets::Scripts::UI::MainScreen::Shop::Panels {

DEFINE_TYPE(Panel) {
    FIELD(panelTemplate).Required();
    FIELD(itemCapacity);
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop::Panels

namespace Assets::Scripts::UI::DataTypes {

DEFINE_TYPE(ShopData) {
    FIELD(shopDataName).Required();
    FIELD(CategoryId);
    FIELD(CategoryItems);
    FIELD(CategoryPanels);
}

}  // namespace Assets::Scripts::UI::DataTypes

namespace Managers {

DEFINE_TYPE(ShopDataMediatorManager) { FIELD(shopDatas); }

// When two categories share an id, the first in the list wins. The result points into shopDatas,
// so it must not be kept across a change to that vector.
const Assets::Scripts::UI::DataTypes::ShopData* ShopDataMediatorManager::CatIdToShopData(int32_t catId) const {
    for (const auto& category : shopDatas) {
        if (category.CategoryId == catId) return &category;
    }
    return nullptr;
}

std::optional<std::string> ShopDataMediatorManager::CatIdToShopName(int32_t catId) const {
    const auto* category = CatIdToShopData(catId);
    return category ? std::optional(category->shopDataName) : std::nullopt;
}

}  // namespace Managers
