#pragma once

#include "engine/scene/component.h"
#include "game/ui/loot/chest_opener.h"

class Picture;
namespace Assets::Scripts::UI::MainScreen::Shop {
class Currency;
}
namespace UI {
struct GameData;
}

namespace UI::MainScreen::Popups {

/// Shows the hidden nodes below it by name, one ordinary popup at a time.
class PopupManager : public Component, public HasInstance<PopupManager> {
    DECLARE_TYPE(PopupManager, Component);

public:
    using Action = std::function<void()>;

    /// Also lets time run again, unless the battle is paused.
    void ClosePopup();
    /// Sets the time scale to 1, or to 0 while the battle's pause panel shows.
    static void RestoreTimeScale();
    Ref<SceneNode> ActivePopup() const { return activePopup; }
    /// Whether this scene has a popup of that name.
    bool HasPopup(std::string_view name) const { return static_cast<bool>(Node()->FindDescendant(name)); }

    /// The busy overlay, which is never the active popup.
    void OpenLoadingPanel();
    void CloseLoadingPanel();
    /// Opens above the active popup, and closes itself.
    void OpenUseShortcut(int32_t diamondAmount, const std::string& promptText, const std::string& headerText,
                         Action methodCallback);

    void OpenCollectAllPopup() { Open("CollectAllOpener"); }
    void OpenShopPackPopup() { Open("ShopPackOpener"); }
    void OpenInboxPopup() { Open("InboxUI"); }
    void OpenDailyRewardPopup() { Open("DailyRewards"); }
    void OpenEditUserNamePopUp() { Open("EditUserNamePopUp"); }
    void OpenAreUSurePopup() { Open("AreUSureForDeleteData"); }
    void OpenPromoPopup() { Open("PromotionPopup"); }
    void OpenEventPanelPopup() { Open("EventMissionPanel"); }
    void OpenWarPassPopup() { Open("WarPassUI"); }
    void OpenAchievementsPopup() { Open("Achievements"); }
    void OpenFacebookLoginPopup() { Open("FacebookLogin"); }
    void OpenRateGame() { Open("RateGame"); }

    void OpenLootboxPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                          Ref<SceneNode> lootBoxObject, const std::shared_ptr<Game::Rewards::Chest>& chestData);
    void OpenShopChestPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                            Ref<SceneNode> lootBoxObject, const std::shared_ptr<Game::Rewards::Chest>& chestData);
    void OpenTransactionFailedPopup(const std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency>& currency,
                                    float currencyAmount, const std::shared_ptr<Picture>& itemSprite);
    void OpenCloudLoadPopup(const std::shared_ptr<GameData>& cloudData,
                            const std::shared_ptr<GameData>& currentGameData, Action callbackSocialDelegate,
                            Action callbackCurrentDelegate);
    void OpenErrorPopup(const std::string& errorMessage);
    void OpenSupportErrorPopup(const std::string& err, const std::string& title);
    void OpenPickStarterWeaponPopup();
    void OpenAdPanelPopup(Action rewardFunc);
    void OpenLivesPanelPopup();
    void OpenBuyPowerUpPopup() { Open("BuyPowerUp"); }
    void OpenBuyPowerUpPopup(const std::string& name);
    void OpenPowerupADPanelPopup();
    void OpenAreUSureForBattlePopup(Action openMission);
    void OpenWeaponTooWeakPopup(Action openMission);
    /// Warns a guest, unasked in every second run.
    void OpenLoosingProgressPopUp(bool isVolunterAcces);
    /// Only once, after the second battle.
    void OpenSensitivityPopup();

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckForStarterWeaponProcedure();
    Routine OpenSensitivityDelayed();

    Ref<SceneNode> FindPopup(std::string_view name) const;
    /// Hides the active popup and makes the named one active in its place, still hidden.
    Ref<SceneNode> InitializePopup(std::string_view name);
    Ref<SceneNode> Open(std::string_view name);
    /// Gives the opener when its chest is to open at once.
    Ref<ChestOpener> OpenChestPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                                    Ref<SceneNode> lootBoxObject, const std::shared_ptr<Game::Rewards::Chest>& chest);

    Ref<SceneNode> activePopup;
};

}  // namespace UI::MainScreen::Popups
