#include "game/economy/shop/offer_contents.h"

#include "game/battle/player/heroes/hero.h"
#include "game/economy/shop/panel_item.h"

OfferContents::OfferContents(const PanelItem& tile)
    : coins(tile.CoinsToProcess),
      diamonds(tile.diamondsToProcess),
      chest(std::dynamic_pointer_cast<Game::Rewards::Chest>(tile.ItemToProcess)) {
    const auto countPowerUp = [this](const std::shared_ptr<Game::Inventory::Item>& item, int32_t count) {
        if (item && item->type == Game::Inventory::Item::ItemType::PowerUp) powerUps[item->itemName] += count;
    };
    if (const auto& bundle = tile.ItemBundleToProcess) {
        coins += bundle->BundleCoins;
        diamonds += bundle->BundleDiamonds;
        for (const auto& line : bundle->BundleItems) countPowerUp(line.InventoryItem, line.ItemCount);
        for (const auto& hero : bundle->BundleHeroes) heroNames.push_back(hero->name);
    }
    countPowerUp(tile.ItemToProcess, tile.ItemCount);
    if (tile.HeroToProcess) heroNames.push_back(tile.HeroToProcess->name);
}

int32_t OfferContents::PowerUpCount(const std::string& itemName) const {
    const auto found = powerUps.find(itemName);
    return found == powerUps.end() ? 0 : found->second;
}

std::string OfferContents::CardLine() const {
    constexpr int32_t CurrencyCards = 2;
    if (!chest) return "";
    int32_t drops = 0;
    for (const auto& group : chest->possibleDrops) drops += group.maxDropCountFromThisGroup;

    const auto line = [](int32_t count, const char* label) { return fmt::format("{0}x {1}", count, label); };
    if (chest->itemName == "Weapon Chest") return line(drops, "Weapon Cards");
    if (chest->itemName == "Powerup Chest") return line(drops, "PowerUp Cards");
    return line(drops + CurrencyCards, "Random Cards");
}

std::string OfferContents::HeroLine() const {
    if (heroNames.empty()) return "";
    return heroNames.size() > 1 ? "Unlocks ALL Heroes" : "Unlocks " + heroNames.front();
}
