#pragma once

#include "game/economy/items/item_bundle.h"
#include "game/economy/shop/currency.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

/// One offer of the shop's catalogue.
struct ShopItem {
    DECLARE_RECORD(ShopItem);

    std::string name;
    int32_t id = 0;
    /// What the battle's buy popup looks a power-up up by, such as "TIMESTOPPER".
    std::string typeName;
    std::shared_ptr<Picture> image;
    std::shared_ptr<Currency> currency;
    float price = 0;
    std::shared_ptr<Game::Inventory::Item> linkedItem;
    int32_t itemCount = 1;
    int32_t linkedCoins = 0;
    int32_t linkedDiamonds = 0;
    std::shared_ptr<Player::HeroSystem::Hero> linkedHero;
    std::shared_ptr<Game::Inventory::ItemBundle> bundledItem;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop
