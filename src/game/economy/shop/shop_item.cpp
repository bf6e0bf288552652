/*
 * Registers the fields of a shop offer, of which only the name is required, and derives a reduced
 * copy and the amount of currency sold.
 */
#include "game/economy/shop/shop_item.h"

#include "engine/render/picture.h"
#include "game/battle/player/heroes/hero.h"
#include "game/battle/player/weapons/weapon_item.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

DEFINE_TYPE(ShopItem) {
    FIELD(name).Required();
    FIELD(id);
    FIELD(categoryId);
    FIELD(typeName);
    FIELD(offerTitle);
    FIELD(image);
    FIELD(backgroundImage);
    FIELD(currency);
    FIELD(price);
    FIELD(discountPercent);
    FIELD(linkedItem);
    FIELD(itemCount);
    FIELD(linkedCoins);
    FIELD(linkedDiamonds);
    FIELD(linkedHero);
    FIELD(bundledItem);
    FIELD(weaponItem);
    FIELD(weaponLevel);
    FIELD(sizeScaler);
    FIELD(backgroundColor);
    FIELD(relocateVector);
    FIELD(isSingleWeapon);
    FIELD(isAdPanel);
}

ShopItem ShopItem::Clone(const ShopItem& item) {
    // Everything is copied before the resets, so a new field is carried over unless it is reset
    // here. The copied shared pointers still refer to the same objects.
    ShopItem copy = item;
    copy.backgroundImage = nullptr;
    copy.weaponItem = nullptr;
    copy.weaponLevel = WeaponLevel::Level1;
    copy.sizeScaler = 1;
    return copy;
}

int32_t ShopItem::linkedCurreny() const {
    if (!currency) return 0;
    // Every type other than Gems is answered with the coins.
    return currency->Type == Currency::CurrencyType::Gems ? linkedDiamonds : linkedCoins;
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop
