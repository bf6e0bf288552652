#pragma once

#include "game/economy/shop/shop_item.h"
#include "game/ui/armory/armory_names.h"

class PanelItem;

namespace UI::MainScreen::Armory {

class ArmoryPowerup;

/// The power-ups tab: what the player holds of each, and a button that buys five more.
class PowerupsPanel : public Component {
    DECLARE_TYPE(PowerupsPanel, Component);

public:
    void PullData();
    void GetPowerupStats(const InventoryTuple& powerupTuple);
    void OnBuyPowerupButtonClick();
    void SendScreenViewEvent();
    void SendPanelAnalyzeData();

private:
    using ShopItem = Assets::Scripts::UI::MainScreen::Shop::ShopItem;

    void OnEnable() override;
    void OnDisable() override;
    void ListPowerups();
    void BuyMorePowerups();
    static std::optional<ShopItem> GetPowerupShopItem(const std::string& name);

    Template powerupCardTemplate;
    Ref<SceneNode> availablePowerups;
    Ref<Text> itemnameText, itemCountText, itemDescriptionText, BuyCostText, powerupText;
    Ref<Image> itemImage, powerupBuyImage, currencyImage;
    /// Its node holds all that concerns the offer, and is hidden for a power-up without one.
    Ref<PanelItem> panelItem;

    std::vector<InventoryTuple> _data;
    std::vector<Ref<ArmoryPowerup>> powerupAreas;
    InventoryTuple CurrentPowerupData;
    std::optional<ShopItem> shopItem;
};

}  // namespace UI::MainScreen::Armory
