#pragma once

#include "engine/scene/component.h"
#include "game/economy/shop/shop_item.h"

class Button;
class ShopFrontalInfoPanel;
class Text;
namespace UI::Loot {
class ChestController;
}
namespace UI::MainScreen::Armory {
class WeaponUnlockScreen;
}

/// The tile that shows one offer and starts its purchase, when the button on its node or its buy button is pressed.
class PanelItem : public Component {
    DECLARE_TYPE(PanelItem, Component);

public:
    using ShopItem = Assets::Scripts::UI::MainScreen::Shop::ShopItem;

    /// Copies the price and the goods.
    void SetOffer(const ShopItem& offer);
    void BuyButtonInvoke();
    void StartBuyingProcess();
    void InitPanelInfo();
    /// Shows the offer as owned, and closes it.
    void IsBought();
    void IsBoughtWithTween();
    void CantBeBought() { cantBeBought = true; }
    /// Puts "Watch Ad" in place of the price.
    void ShowAsAd(bool isAvailable);
    void InGameShopPurchase(bool isInGame) { isPurchaseInGame = isInGame; }

    // A power-up for an ad, in battle.
    static bool IsAdReady();
    void SetAdUnavailableImage();
    void OpenPowerUpAd();

    int32_t ItemId = 0;
    int32_t CatId = 0;
    /// The price, in `usedCurrency`.
    float RealMoney = 0;
    std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency> usedCurrency;
    std::shared_ptr<Game::Inventory::Item> ItemToProcess;
    int32_t ItemCount = 1;
    std::shared_ptr<Game::Inventory::ItemBundle> ItemBundleToProcess;
    std::shared_ptr<Player::HeroSystem::Hero> HeroToProcess;
    int32_t CoinsToProcess = 0;
    int32_t diamondsToProcess = 0;
    std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem> weaponItem;
    ShopItem::WeaponLevel weaponLevel = ShopItem::WeaponLevel::Level1;
    bool isSingleWeapon = false;
    bool isAdPanel = false;
    bool IsCombat = false;

    Ref<UI::MainScreen::Armory::WeaponUnlockScreen> weaponUnlockScreen;
    /// Deals what was bought as cards.
    Ref<UI::Loot::ChestController> chestController;

private:
    void OnCreate() override;
    void OnEnable() override { SetAdUnavailableImage(); }
    bool SellsSomething() const;
    bool Purchase();
    void CelebrateWeapon();
    void ShowBoughtCards();
    void RewardPowerup();

    Ref<Text> priceText;
    Ref<SceneNode> currencyImage;
    Ref<SceneNode> boughtSprite;
    Ref<SceneNode> adsUnavailableImage;
    Ref<Button> button;
    Ref<Button> buyButton;
    Ref<ShopFrontalInfoPanel> frontalPanel;
    bool isPurchaseInGame = false;
    bool cantBeBought = false;
};
