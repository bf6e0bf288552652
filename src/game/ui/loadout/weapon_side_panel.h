#pragma once

#include "game/core/singleton.h"
#include "game/ui/armory/armory_names.h"
#include "game/ui/loadout/loadout.h"

namespace UI::MainScreen::MainUI {

/// Shows beside the map the weapon that the selected mission is fought with, and what the armory has for it.
class WeaponSidePanel : public Singleton<WeaponSidePanel> {
    DECLARE_TYPE(WeaponSidePanel, Singleton<WeaponSidePanel>);

public:
    void GetWeaponImageByLevelIndex(int32_t index);
    void OnWeaponPanelClick();

private:
    void OnStart() override;
    void CheckPreview();
    void OnGameplayStateChange();
    void ShowLoadoutWeaponImage(const std::shared_ptr<Armory::Loadout>& loadout);
    void SetSecondaryWeaponEnergy();
    void ShowPrompt();
    std::shared_ptr<Armory::WeaponItem> FindUnlockableWeapon() const;
    bool HasUnreadUpgrade() const;
    bool HasChoiceOfWeapons() const;
    Routine WaitAndApplyPropertytoAnimator(bool animate);

    Ref<Image> primaryWeaponImage, energyImage;
    Ref<SceneNode> mainPanel, upgradeNotification, unlockNotification, energyBar, changeWeapon, secondaryLockIcon;
    /// By energy, from 0.
    std::vector<std::shared_ptr<Picture>> energySprites;
    Ref<Animator> notificationAnimator;

    std::shared_ptr<Armory::WeaponItem> _currentWeapon;
    /// While there is one, a press leads to it.
    std::shared_ptr<Armory::WeaponItem> _unlockableWeapon;
    RoutineHandle pendingAnimation;
    bool isEnabled = true;
};

}  // namespace UI::MainScreen::MainUI
