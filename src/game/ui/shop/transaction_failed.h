#pragma once

#include "engine/scene/component.h"
#include "game/economy/shop/currency.h"

class Image;
class Text;

namespace UI::MainScreen::Popups {

/// The popup that says what a purchase would have cost, and leads to where more can be had.
class TransactionFailed : public Component {
    DECLARE_TYPE(TransactionFailed, Component);

public:
    using Currency = Assets::Scripts::UI::MainScreen::Shop::Currency;

    /// Fills the texts, so set `CurrencyAmount` first.
    void SetUsedCurrency(std::shared_ptr<Currency> currency);
    void OnGetMoreButtonClick();
    void OnCloseButtonClick();

    float CurrencyAmount = 0;
    std::shared_ptr<Picture> ItemSprite;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool LacksCoins() const { return _currency->Type == Currency::CurrencyType::Coins; }

    Ref<Text> DescriptionText;
    Ref<Text> CountText;
    Ref<SceneNode> ConfirmButton;
    Ref<Image> CurrencyImage;
    Ref<Image> ItemImage;
    std::shared_ptr<Currency> _currency;
};

}  // namespace UI::MainScreen::Popups
