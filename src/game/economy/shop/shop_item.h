#pragma once

#include "game/economy/items/item_bundle.h"
#include "game/economy/shop/currency.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

/// One offer of the shop's catalogue.
struct ShopItem {
    DECLARE_RECORD(ShopItem);

    enum class WeaponLevel { Level1, Level2, Level3 };

    /// Leaves out the background picture, the weapon and the picture's scale.
    static ShopItem Clone(const ShopItem& item);
    /// How much it sells of the currency that it is priced in.
    int32_t linkedCurreny() const;

    std::string name;
    int32_t id = 0;
    int32_t categoryId = 0;
    /// What the battle's buy popup looks a power-up up by, such as "TIMESTOPPER".
    std::string typeName;
    std::string offerTitle;
    std::shared_ptr<Picture> image;
    std::shared_ptr<Picture> backgroundImage;
    std::shared_ptr<Currency> currency;
    float price = 0;
    /// Shown as the former price.
    float discountPercent = 0;

    std::shared_ptr<Game::Inventory::Item> linkedItem;
    int32_t itemCount = 1;
    int32_t linkedCoins = 0;
    int32_t linkedDiamonds = 0;
    std::shared_ptr<Player::HeroSystem::Hero> linkedHero;
    std::shared_ptr<Game::Inventory::ItemBundle> bundledItem;
    /// Only shown and equipped: the linked item or bundle grants it.
    std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem> weaponItem;
    WeaponLevel weaponLevel = WeaponLevel::Level1;

    float sizeScaler = 1;
    Color backgroundColor;
    Vec2 relocateVector;
    bool isSingleWeapon = false;
    bool isAdPanel = false;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop
