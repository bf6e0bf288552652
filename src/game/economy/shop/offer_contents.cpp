/*
 * Works out what a shop tile's offer grants and words it for display. GoodsOf picks the one kind
 * of goods that counts, and the constructor fills only the fields that belong to it. The line
 * methods then read those fields, so they never look at the tile again.
 */
#include "game/economy/shop/offer_contents.h"

#include "game/battle/player/heroes/hero.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/shop/panel_item.h"

using ItemType = Game::Inventory::Item::ItemType;

OfferContents::Goods OfferContents::GoodsOf(const PanelItem& tile) {
    // The order of these checks is the rule: a tile with both coins and a hero counts as Coins,
    // and its hero is left out.
    if (tile.ItemToProcess) return tile.ItemToProcess->type == ItemType::Chest ? Goods::Chest : Goods::Item;
    if (tile.ItemBundleToProcess) return Goods::Bundle;
    if (tile.CoinsToProcess > 0) return Goods::Coins;
    if (tile.diamondsToProcess > 0) return Goods::Diamonds;
    return tile.HeroToProcess ? Goods::Hero : Goods::Nothing;
}

int32_t OfferContents::UnitsOf(const PanelItem& tile) { return tile.ItemCount == 0 ? 1 : tile.ItemCount; }

OfferContents::OfferContents(const PanelItem& tile) : goods(GoodsOf(tile)) {
    std::map<std::string, int32_t> held;
    const auto countPowerUp = [&held](const std::shared_ptr<Game::Inventory::Item>& item, int32_t count) {
        // Adds up by name, so a power-up on two lines of a bundle with 2 and 3 units is held 5
        // times. Other items and counts below 1 are passed over.
        if (item && item->type == ItemType::PowerUp && count > 0) held[item->itemName] += count;
    };
    switch (goods) {
        case Goods::Chest: chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(tile.ItemToProcess); break;
        case Goods::Item: countPowerUp(tile.ItemToProcess, UnitsOf(tile)); break;
        case Goods::Bundle: {
            const auto& bundle = *tile.ItemBundleToProcess;
            coins = bundle.BundleCoins;
            diamonds = bundle.BundleDiamonds;
            // Takes the line's count as it stands: unlike a single item, a count of 0 here grants
            // none.
            for (const auto& line : bundle.BundleItems) countPowerUp(line.InventoryItem, line.ItemCount);
            for (const auto& hero : bundle.BundleHeroes) heroNames.push_back(hero->name);
            break;
        }
        case Goods::Coins: coins = tile.CoinsToProcess; break;
        case Goods::Diamonds: diamonds = tile.diamondsToProcess; break;
        case Goods::Hero: heroNames.push_back(tile.HeroToProcess->name); break;
        case Goods::Nothing: break;
    }
    // The map is sorted by name; going through the game's own list puts the power-ups in that
    // order instead.
    for (const auto& item : Game::Inventory::ItemHelper::GetAllPowerups()) {
        if (const auto found = held.find(item->itemName); found != held.end()) powerUps.emplace_back(*found);
    }
}

int32_t OfferContents::PowerUpCount(const std::string& itemName) const {
    const auto found = std::ranges::find(powerUps, itemName, &std::pair<std::string, int32_t>::first);
    return found == powerUps.end() ? 0 : found->second;
}

bool OfferContents::HoldsAllPowerUps() const {
    const auto sameCount = [this](const auto& kind) { return kind.second == powerUps.front().second; };
    // The check for empty comes first, because `sameCount` reads the first entry. With three
    // power-ups in the game, counts of 2, 2 and 2 pass, while 2, 2 and 3 do not.
    return !powerUps.empty() && powerUps.size() == Game::Inventory::ItemHelper::GetAllPowerups().size() &&
           std::ranges::all_of(powerUps, sameCount);
}

std::vector<std::string> OfferContents::PowerUpLines() const {
    if (HoldsAllPowerUps()) return {fmt::format("{0}x ALL Powerups", powerUps.front().second)};
    std::vector<std::string> lines;
    for (const auto& [name, count] : powerUps) lines.push_back(fmt::format("{0}x {1}", count, name));
    return lines;
}

std::string OfferContents::CardLine() const {
    constexpr int32_t CurrencyCards = 2;
    if (!chest) return "";
    int32_t drops = 0;
    // Sums the most that each group can give, not an actual roll.
    for (const auto& group : chest->possibleDrops) drops += group.maxDropCountFromThisGroup;

    const auto line = [](int32_t count, const char* label) { return fmt::format("{0}x {1}", count, label); };
    if (chest->itemName == "Weapon Chest") return line(drops, "Weapon Cards");
    if (chest->itemName == "Powerup Chest") return line(drops, "PowerUp Cards");
    // Groups of 3 and 2 make "7x Random Cards": 5 drops and the 2 currency cards. The two chests
    // above are worded without that extra.
    return line(drops + CurrencyCards, "Random Cards");
}

std::string OfferContents::HeroLine() const {
    if (heroNames.empty()) return "";
    // More than one hero is worded as all of them, whatever their number.
    return heroNames.size() > 1 ? "Unlocks ALL Heroes" : "Unlocks " + heroNames.front();
}
