#pragma once

#include "game/core/singleton.h"

namespace Assets::Scripts::UI::MainScreen::Shop {
struct ShopItem;
class ShopPanel;
}  // namespace Assets::Scripts::UI::MainScreen::Shop

/// The popup that sells a power-up in the middle of a battle.
class BuyPowerUp : public AutoCleanupSingleton<BuyPowerUp> {
    DECLARE_TYPE(BuyPowerUp, AutoCleanupSingleton<BuyPowerUp>);

public:
    using ShopItem = Assets::Scripts::UI::MainScreen::Shop::ShopItem;

    /// Null when that category of the shop has no such offer.
    static const ShopItem* GetShopDataOfChosenPowerUp(std::string_view name, int32_t catId);

    void SetPowerUp(const std::string& name, int32_t id);
    void ClosePopup();

private:
    /// The offer after a rewarded advertisement is a second popup of this kind, and must stay.
    void OnCreate() override {}
    void SetData(const ShopItem* offer);

    Ref<Assets::Scripts::UI::MainScreen::Shop::ShopPanel> shopPanel;
};
