/*
 * Writes an offer into the widgets of one spot and hands the same offer to the spot's tile. ShopUI
 * calls Show for each spot it fills in a newly instantiated panel. Offers paid for by watching an
 * ad go on to ShowAdsLeft, which sets the tile and its counter by the ads left.
 */
#include "game/ui/shop/shop_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/rewards/daily_reward_coin_ad.h"
#include "game/economy/shop/panel_item.h"
#include "game/ui/shop/shop_ui.h"

namespace Assets::Scripts::UI::MainScreen::Shop {
namespace {

/// At least two digits, thousands apart with dots: 7 reads "07", as the shop has always shown it.
std::string PriceText(float price) { return FormatGrouped(std::lround(price), '.'); }

}  // namespace

DEFINE_TYPE(ItemSpot) {
    FIELD(nameText);
    FIELD(currencyImage);
    FIELD(priceText).Required();
    FIELD(oldPriceText);
    FIELD(image).Required();
    FIELD(backgroundColorImage);
    FIELD(panelItem).Required();
    FIELD(watchAdObjects);
    FIELD(watchAdObjectsOn);
    FIELD(watchAdCountText);
}

DEFINE_TYPE(ShopPanel) { FIELD(itemSpotsOfPanel); }

void ItemSpot::Show(const ShopItem& offer) const {
    nameText->text = ::UI::MainScreen::Shop::ShopUI::ShopTextEnligner(offer.name);
    currencyImage->picture = offer.currency ? offer.currency->SymbolIcon : nullptr;
    priceText->text = PriceText(offer.price);
    // Despite its name, discountPercent is printed as a price and is not applied as a percentage.
    // At 0 or below the old price is hidden.
    if (oldPriceText) {
        oldPriceText->text = PriceText(offer.discountPercent);
        oldPriceText->Node()->SetActive(offer.discountPercent > 0);
    }

    image->picture = offer.image;
    // Scale and position build on the present values, so showing twice in the same spot would add
    // up: a sizeScaler of 1.5 would end at 2.25 times the template's size.
    image->Node()->SetLocalScale(image->Node()->LocalScale() * offer.sizeScaler);
    const Ref<UiRect> rect = UiRect::Of(image->Node());
    rect->SetAnchoredPosition(rect->AnchoredPosition() + offer.relocateVector);
    if (backgroundColorImage) {
        backgroundColorImage->color = offer.backgroundColor;
        // Without a picture of its own, the offer keeps the template's background and changes just
        // the color.
        if (offer.backgroundImage) backgroundColorImage->picture = offer.backgroundImage;
    }

    panelItem->SetOffer(offer);
    if (offer.isAdPanel) ShowAdsLeft();
}

void ItemSpot::ShowAdsLeft() const {
    const auto ads = DailyRewardCoinAd::Instance();
    // The reset check comes first, so that the flag and the counter below are read after any
    // reset.
    ads->CheckCoinAdReset();
    const bool anyLeft = ads->CheckCurrentRewardCount();
    panelItem->ShowAsAd(anyLeft);
    watchAdObjects->SetActive(!anyLeft);
    watchAdObjectsOn->SetActive(anyLeft);
    watchAdCountText->text = fmt::format("{}/{}", ads->GetCurrentRewardCount(), DailyRewardCoinAd::maxRewardCount);
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop
