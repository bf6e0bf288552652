/*
 * Finds a power-up's offer in the shop by its type name and shows it in the popup's first spot,
 * set up for buying in battle. A failed search passes null on to SetData, which hides the tile and
 * clears its texts and picture.
 */
#include "game/battle/player/power_ups/buy_power_up.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/shop/panel_item.h"
#include "game/economy/shop/shop_data_mediator_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/shop/shop_panel.h"

namespace {
constexpr int32_t PowerUpsPerPurchase = 4;
}

DEFINE_TYPE(BuyPowerUp) {
    FIELD(shopPanel).Required();
    OPERATION(ClosePopup);
}

const BuyPowerUp::ShopItem* BuyPowerUp::GetShopDataOfChosenPowerUp(std::string_view name, int32_t catId) {
    const auto* category = Managers::ShopDataMediatorManager::Instance()->CatIdToShopData(catId);
    if (!category) return nullptr;
    int32_t spots = 0;
    for (const auto& panel : category->CategoryPanels) spots += panel->itemCapacity;
    for (const ShopItem& offer : category->CategoryItems) {
        // Only offers that fit the category's panels count: with capacities 3 and 2, a sixth offer
        // is passed over even if its name matches. The result points into the shop's own data, so
        // the caller must not free it.
        if (spots-- > 0 && offer.typeName == name) return &offer;
    }
    return nullptr;
}

void BuyPowerUp::SetPowerUp(const std::string& name, int32_t id) { SetData(GetShopDataOfChosenPowerUp(name, id)); }

void BuyPowerUp::SetData(const ShopItem* offer) {
    const auto& spot = shopPanel->itemSpotsOfPanel.at(0);
    spot.panelItem->Node()->SetActive(offer != nullptr);
    // The name label is optional, while the price and image are expected to be there.
    if (spot.nameText) spot.nameText->text = offer ? offer->name : "";
    spot.priceText->text = offer ? FormatNumber(offer->price) : "";
    spot.image->picture = offer ? offer->image : nullptr;
    if (!offer) return;

    PanelItem& tile = *spot.panelItem;
    tile.SetOffer(*offer);
    tile.ItemCount = PowerUpsPerPurchase;
    tile.IsCombat = true;
}

void BuyPowerUp::ClosePopup() {
    // Puts time back to normal speed, whatever the scale was while the popup was open.
    Time::SetScale(1);
    UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup();
}
