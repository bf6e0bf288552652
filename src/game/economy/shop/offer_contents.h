#pragma once

#include "game/economy/items/chest.h"

class PanelItem;

/// What a tile's offer grants, for the two lists that describe it and for the cards that a purchase shows. A purchase
/// grants one kind of goods: the first, in the order of `Goods`, that the offer holds.
struct OfferContents {
    enum class Goods { Chest, Item, Bundle, Coins, Diamonds, Hero, Nothing };
    static Goods GoodsOf(const PanelItem& tile);
    /// How many of its item an item offer grants: one when its count is 0.
    static int32_t UnitsOf(const PanelItem& tile);

    explicit OfferContents(const PanelItem& tile);

    int32_t PowerUpCount(const std::string& itemName) const;
    /// "ALL" only when the offer holds the same number of every power-up there is; otherwise a line for each it holds.
    std::vector<std::string> PowerUpLines() const;
    bool HoldsAllPowerUps() const;
    /// These two are empty when the offer has no chest, or no hero.
    std::string CardLine() const;
    std::string HeroLine() const;
    bool HasEpicChest() const { return chest && chest->itemName == "Epic Chest"; }

    static constexpr const char* EpicChestLine = "Highest Card Rarity";

    Goods goods = Goods::Nothing;
    int32_t coins = 0;
    int32_t diamonds = 0;
    /// In the order of the power-ups of the game.
    std::vector<std::pair<std::string, int32_t>> powerUps;
    std::vector<std::string> heroNames;
    std::shared_ptr<Game::Rewards::Chest> chest;
};
