#pragma once

#include "engine/scene/component.h"
#include "game/economy/shop/shop_item.h"

class PanelItem;
class ShopInfoPanel;

namespace UI::Mediator {

/// Takes the price of an offer and grants its goods. A short wallet changes nothing and opens the failure popup.
class ShopDataMediator : public Component, public HasInstance<ShopDataMediator> {
    DECLARE_TYPE(ShopDataMediator, Component);

public:
    using Currency = Assets::Scripts::UI::MainScreen::Shop::Currency;
    using Action = std::function<void()>;

    /// `beforeBoughtProcessAction` tries the purchase again, and `beforeBoughtProcessPurAction` follows a success.
    bool BuyItem(const std::shared_ptr<Currency>& currency, float costAmount,
                 const std::shared_ptr<Game::Inventory::Item>& itemToBuy, int32_t itemCount,
                 Action beforeBoughtProcessAction = {}, const Action& beforeBoughtProcessPurAction = {},
                 bool inGamePurchase = false);
    bool BuyItemBundle(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                       const Game::Inventory::ItemBundle& bundle);
    bool BuyCurrency(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                     Currency::CurrencyType currencyTypeToBuy, int32_t amountToBuy,
                     Action beforeBoughtProcessAction = {});
    bool BuyHero(const std::shared_ptr<Currency>& priceCurrency, float priceCost,
                 const Player::HeroSystem::Hero& heroToBuy, PanelItem& panelItem);

    /// Adds to the battle's statistic with that ending, for the three power-ups that have one.
    static void CountPowerUp(const Game::Inventory::Item& item, std::string_view ending, int32_t amount);
    /// Keeps at most one tile turned round.
    void OpenedInfoPanel(Ref<ShopInfoPanel> infoPanel);

private:
    void OnCreate() override;

    Ref<ShopInfoPanel> _lastOpenedInfoPanel;
};

}  // namespace UI::Mediator
