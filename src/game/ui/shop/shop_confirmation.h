#pragma once

#include "engine/scene/component.h"
#include "game/economy/shop/shop_item.h"

class PanelItem;

namespace UI::MainScreen::Popups {

/// Buys the offer that a tile hands it, without asking.
class ShopConfirmation : public Component {
    DECLARE_TYPE(ShopConfirmation, Component);

public:
    using Action = std::function<void()>;

    void TakeOffer(const PanelItem& tile);
    /// Buys the first that the offer holds of: item, bundle, coins, diamonds, hero. True when paid and granted.
    bool OnConfirmByPass(PanelItem& panelItem, Vec3 sourcePosition, Action beforeBoughtProcessAction,
                         const Action& beforeBoughtProcessPurAction, bool inGamePurchase);

private:
    bool BuyAndOpenChest();

    std::shared_ptr<Game::Inventory::Item> itemToProcess;
    int32_t ItemCount = 0;
    std::shared_ptr<Game::Inventory::ItemBundle> itemBundleToProcess;
    int32_t coinToProcess = 0;
    int32_t diamondsToProcess = 0;
    std::shared_ptr<Player::HeroSystem::Hero> heroToProcess;
    float ItemCost = 0;
    std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency> UsedCurrency;
};

}  // namespace UI::MainScreen::Popups
