#pragma once

#include "engine/scene/component.h"

class SoundClip;
namespace Player::WeaponSystem::WeaponItemSystem {
class WeaponItem;
}
namespace States {
class GameplayState;
}
namespace UI::MainScreen::Armory {
class ArmoryUI;
class ArmoryWeapon;
}  // namespace UI::MainScreen::Armory
namespace UI::MainScreen::Shop {
class ShopUI;
}

/// The menu's hub: every change of page goes through it, and it keeps the menu's one-second beat.
class UIManager : public Component, public HasInstance<UIManager> {
    DECLARE_TYPE(UIManager, Component);

public:
    enum class MainscenePage { Main, Objectives, Armory, Ranking, Shop };
    using WeaponItem = Player::WeaponSystem::WeaponItemSystem::WeaponItem;

    static inline PerRun<Event<>> UpdatePerSecondTicked;
    /// Where the player went to the shop from; the armory opens on that tab.
    static inline PerRun<MainscenePage> ReturnPage;
    static inline PerRun<int32_t> ReturnTab;

    void OnClickBattleButton();
    void OnClickBackMainMenuButton();
    void OnClickLeaderboardButton();
    void OnClickShopButton();
    void OnClickObjectivesButton();
    void OnClickProfileButton();
    void OnSettingsButton();
    void OnSettingsTab(const std::string& nameOfTab);
    void OnClickEventPanelButton();
    void OnClickEnergyButtonPanelTopBar();
    void OnMissionButton(int32_t missionId);

    void OnClickArmoryButton();
    void OnClickArmoryButton(const std::string& weaponCardName);
    void OpenArmoryWithTab(int32_t tabIndex);
    void OpenArmoryAndGoToWeapon(const std::shared_ptr<WeaponItem>& weapon);
    void GoToRange();

    void OpenPowerupShop() { OpenShop(Category::PowerUps); }
    void OpenChestShop() { OpenShop(Category::Chests); }
    void OpenCoinShop() { OpenShop(Category::Coins); }
    void OpenDiamondShop() { OpenShop(Category::Diamonds); }
    void OpenExtrasShop() { OpenShop(Category::Extras); }
    void OpenWeaponShop(int32_t /*id*/) { OpenShop(Category::Weapons); }
    /// Only chooses the category that the shop builds when it is next shown.
    void OpenMercenaryShop();
    void OpenBoosterShop();
    void OpenHeroShop(int32_t /*id*/) { OpenShop(Category::Mercenaries); }
    void UpdatedShopPanel();

    /// The pages' background and the main top bar take turns.
    void SetActiveBg(bool active);
    void ButtonSound();
    void ArmoryEquipSound();
    void ArmoryUpdateSound();
    void InvokeUpdateTick() { UpdatePerSecondTicked->Raise(); }

    Ref<UI::MainScreen::Shop::ShopUI> shopUI;
    Ref<UI::MainScreen::Armory::ArmoryUI> ArmoryUI;
    /// The card whose SelectCard a loot box's redirection calls.
    Ref<UI::MainScreen::Armory::ArmoryWeapon> armoryWeaponCard;

private:
    enum class Category {
        PowerUps = 0,
        Mercenaries = 2,
        Chests = 3,
        Coins = 4,
        Diamonds = 5,
        Extras = 11,
        Weapons = 13
    };

    void OnCreate() override;
    void OnStart() override { StartRoutine(CheckStartRedirections()); }
    Routine CheckStartRedirections();
    Routine Redirection(std::string weaponCardName);

    void OpenPage(Ref<States::GameplayState> page, const std::string& screen, const std::string& direction = "");
    void OpenShop(Category category);
    void ShowMap();

    Ref<SceneNode> background;
    Ref<SceneNode> TopBar;
    std::shared_ptr<SoundClip> ButonAudio, armoryEquip, armoryUpdate;
};
