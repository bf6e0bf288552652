#pragma once

#include "game/core/singleton.h"

class Picture;

namespace Assets::Scripts::UI::MainScreen::Shop {

/// Something that prices are paid in.
class Currency : public Asset {
    DECLARE_TYPE(Currency, Asset);

public:
    enum class CurrencyType { Gems = 1, Coins = 2 };

    /// A price, which is paid as its whole-number part.
    struct PriceCurrencyPair {
        std::shared_ptr<Currency> UsedCurrency;
        float Price = 0;
    };

    std::string Name;
    CurrencyType Type = CurrencyType::Coins;
    std::string ShortCode;
    std::string Symbol;
    std::shared_ptr<Picture> SymbolIcon;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop

/// Names the game's two currencies.
class CurrencyManager : public ScriptableSingleton<CurrencyManager> {
    DECLARE_TYPE(CurrencyManager, ScriptableSingleton<CurrencyManager>);

public:
    std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency> Diamonds;
    std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency> Coins;
};
