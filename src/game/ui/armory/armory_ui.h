#pragma once

#include "game/core/states/modal_panel.h"
#include "game/ui/armory/armory_names.h"

class AnalyticToggle;

namespace UI::MainScreen::Armory {

class HeroesPanel;
class PowerupsPanel;
class WeaponsPanel;

/// The armory page: its tabs and their notice badges.
class ArmoryUI : public ModalPanel, public HasInstance<ArmoryUI> {
    DECLARE_TYPE(ArmoryUI, ModalPanel);

public:
    /// The tabs before these are the weapon types, in their order.
    static constexpr int32_t HeroesTab = 4, PowerupsTab = 5;

    static inline PerRun<Ref<WeaponsPanel>> ActiveWeaponsPanel;

    /// Makes a trip to the shop come back to that tab.
    static void ReturnHere(int32_t tab);

    void PullData() override;
    void CheckForNotifications();
    void OpenTab(int32_t returnTab);
    void GoToWeapon(const std::shared_ptr<WeaponItem>& weapon);
    void OnLoadoutButtonClick(int32_t loadout);
    void Refresh();
    void OnWeaponTabScreenView(const std::string& weaponType);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLoadoutSelected() { CheckForNotifications(); }
    void AnnounceAndActivate(int32_t tab, std::function<void()> callback);
    Routine ActivateTab(int32_t tab, std::function<void()> callback);

    Ref<AnalyticToggle> defaultToggle;
    Ref<WeaponsPanel> machineGunTab, sniperTab, antiAirTab, secondaryTab;
    std::vector<Ref<AnalyticToggle>> allToggles;
    /// By weapon type; secondary weapons have none.
    std::vector<Ref<SceneNode>> allNotificationIcons;
    Ref<Camera> weaponRenderTextureCamera;
    bool _isFirstRun = true;
};

/// Reports a screen view whenever the tab beside it is turned on.
class ArmoryTabScreenViewDetector : public Component {
    DECLARE_TYPE(ArmoryTabScreenViewDetector, Component);

    void OnStart() override;

    std::string tabName;
};

}  // namespace UI::MainScreen::Armory
