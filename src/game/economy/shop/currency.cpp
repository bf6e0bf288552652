/*
 * Registers the fields of a currency asset and of the singleton that must hold both Diamonds and
 * Coins.
 */
#include "game/economy/shop/currency.h"

#include "engine/render/picture.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

DEFINE_TYPE(Currency) {
    FIELD(Name);
    FIELD(Type);
    FIELD(ShortCode);
    FIELD(Symbol);
    FIELD(SymbolIcon);
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop

DEFINE_TYPE(CurrencyManager) {
    FIELD(Diamonds).Required();
    FIELD(Coins).Required();
}
