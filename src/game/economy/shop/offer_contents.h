#pragma once

#include "game/economy/items/chest.h"

class PanelItem;

/// What a tile's offer adds up to, for the two lists that describe it.
struct OfferContents {
    explicit OfferContents(const PanelItem& tile);

    int32_t PowerUpCount(const std::string& itemName) const;
    /// These two are empty when the offer has no chest, or no hero.
    std::string CardLine() const;
    std::string HeroLine() const;
    bool HasEpicChest() const { return chest && chest->itemName == "Epic Chest"; }

    static constexpr const char* EpicChestLine = "Highest Card Rarity";

    int32_t coins = 0;
    int32_t diamonds = 0;
    std::map<std::string, int32_t> powerUps;
    std::vector<std::string> heroNames;
    std::shared_ptr<Game::Rewards::Chest> chest;
};
