#pragma once

#include "game/ui/armory/armory_names.h"
#include "game/ui/armory/showcase/weapon_stat_bars.h"

namespace UI::MainScreen::Armory {

class ArmoryWeapon;
class WeaponUnlockScreen;

/// One weapon tab: the cards of a category, the selected weapon's details, and the buttons that equip and buy it.
class WeaponsPanel : public Component {
    DECLARE_TYPE(WeaponsPanel, Component);

public:
    enum class BuyButtonFunction { BuyWeapon, BuyUpgrade, BuySecondaryWeapon };

    /// Does nothing unless the weapon is locked and its cards are held.
    static void UnlockWeaponAndDeductCards(const WeaponItem& weapon);

    void PullData();
    /// Selects the equipped weapon, or with `selectCustomIndex` the one at that index.
    void ListWeapons(int32_t selectedIndex, bool selectCustomIndex);
    void GetWeaponStats(std::shared_ptr<WeaponItem> weapon, int32_t orderIndex);
    void ShowWeapon(const std::shared_ptr<WeaponItem>& weapon);
    void RefreshSelectedWeapon();

    void OnChooseButtonClick();
    void ChooseWeapon();
    void OnBuyButtonClick();
    void SendScreenViewEvent();

    Ref<Animator> WeaponUnlockAnimator() const { return weaponUnlockAnimator; }

    std::shared_ptr<WeaponItem> CurrentWeaponData;
    /// Cleared by a card that is about to play the reveal, so that the next display leaves the animator alone.
    bool WillUpdateAnimatorState = true;

private:
    using Price = UnlockManager::PriceCurrencyPair;

    void OnEnable() override { PullData(); }
    Ref<ArmoryWeapon> AddCard(const std::shared_ptr<WeaponItem>& weapon, int32_t orderIndex);
    bool IsEquipped(const WeaponItem& weapon) const;
    Routine ScrollToSelectedCard();
    void ShowModel(const WeaponItem& weapon);
    void ShowRevealState(const WeaponItem& weapon);
    void SetStatSliders();

    // The two buttons, in weapons_panel_buttons.cpp.
    void DrawButtons(const WeaponItem& weapon);
    void DrawChooseButton(std::string label, bool interactable);
    void DrawUnlockButton(const WeaponItem& weapon);
    void DrawUpgradeButton(const WeaponItem& weapon);
    void DrawOffer(std::string label, const std::optional<Price>& price, bool affordable);
    void DrawCardProgress(const WeaponItem& weapon, int32_t needed);
    void BuyWeapon(const WeaponItem& weapon);
    void BuyUpgrade(const WeaponItem& weapon);
    void BuySecondaryWeapon(const WeaponItem& weapon);
    void OfferMissingCards(int32_t diamonds, void (WeaponsPanel::*complete)());
    void ReportShortWallet(const Price& price);
    void AddWeaponCardsWithDiamondsForUnlock();
    void AddWeaponCardsWithDiamondsForUpgrade();

    WeaponItem::WeaponType loadedWeaponType = WeaponItem::WeaponType::MachineGun;
    Template cardTemplate;
    Ref<SceneNode> availableWeapons;
    Ref<Button> chooseButton;
    Ref<Text> chooseButtonText, itemnameText, itemLevelText, secondaryDescription;
    WeaponStatBars statBars;
    Ref<SceneNode> rotatingShowcaseTable;
    Ref<Camera> showCaseCamera;
    /// Its parent is shown and hidden as a whole.
    Ref<Button> unlockUpgradeButton;
    Ref<Image> unlockUpgradeButtonImage, upgradeProgressBar, currencyImage;
    Ref<Text> unlockUpgradeButtonText, unlockUpgradeCostText, nextUpgradeLevelText;
    std::shared_ptr<Picture> enoughResourcesSprite, notEnoughResourcesSprite;
    Binding<> notificationCheck;
    Ref<WeaponUnlockScreen> weaponUnlockScreen;
    Ref<Animator> weaponUnlockAnimator;

    UnlockManager::WeaponList _data;
    std::vector<Ref<ArmoryWeapon>> cards;
    int32_t _currentIndex = -1;
    BuyButtonFunction _buyButtonFunction = BuyButtonFunction::BuyWeapon;
};

}  // namespace UI::MainScreen::Armory
