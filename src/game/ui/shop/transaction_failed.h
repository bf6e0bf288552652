#pragma once

#include "game/economy/shop/currency.h"

namespace UI::MainScreen::Popups {

/// The popup that says how much the wallet lacks for a purchase.
class TransactionFailed : public Component {
    DECLARE_TYPE(TransactionFailed, Component);

public:
    using Currency = Assets::Scripts::UI::MainScreen::Shop::Currency;

    void SetUsedCurrency(std::shared_ptr<Currency> currency) { _currency = std::move(currency); }

    float CurrencyAmount = 0;
    std::shared_ptr<Picture> ItemSprite;

private:
    std::shared_ptr<Currency> _currency;
};

}  // namespace UI::MainScreen::Popups
