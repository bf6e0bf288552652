#pragma once

#include "game/economy/shop/shop_item.h"

/// The tile that shows one offer and starts its purchase.
class PanelItem : public Component {
    DECLARE_TYPE(PanelItem, Component);

public:
    void SetOffer(const Assets::Scripts::UI::MainScreen::Shop::ShopItem& offer);
    void StartBuyingProcess();

    int32_t ItemId = 0;
    /// The price, in `usedCurrency`.
    float RealMoney = 0;
    std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency> usedCurrency;
    std::shared_ptr<Game::Inventory::Item> ItemToProcess;
    int32_t ItemCount = 1;
    std::shared_ptr<Game::Inventory::ItemBundle> ItemBundleToProcess;
    std::shared_ptr<Player::HeroSystem::Hero> HeroToProcess;
    int32_t CoinsToProcess = 0;
    int32_t diamondsToProcess = 0;
    bool IsCombat = false;
};
