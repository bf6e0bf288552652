#include "game/economy/shop/shop_item.h"

#include "engine/render/picture.h"
#include "game/battle/player/heroes/hero.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

DEFINE_TYPE(ShopItem) {
    FIELD(name);
    FIELD(id);
    FIELD(typeName);
    FIELD(image);
    FIELD(currency);
    FIELD(price);
    FIELD(linkedItem);
    FIELD(itemCount);
    FIELD(linkedCoins);
    FIELD(linkedDiamonds);
    FIELD(linkedHero);
    FIELD(bundledItem);
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop
