#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

namespace UI::InGame {

enum class WeaponStatus { Primary, Secondary, OnlyPrimary };

/// The weapon selector, with its ammunition counters.
class WeaponBottomUI : public Component {
    DECLARE_TYPE(WeaponBottomUI, Component);

public:
    void UpdateAmmo();
    void ChangeToPrimary();
    void IsChangeButtonPulled();
    void ChangeWeapon() { AddCooldown(); }
    /// The selector's animator plays the change itself.
    void ChangeWeaponAnimtion() {}

private:
    void OnCreate() override;

    void LoadButtons();
    void AddCooldown();
    void RemoveCooldown() { _isOnCooldown = false; }
    static void PlayExpandButtonAnimation(Ref<Button> button);
    static void PlayShrinkButtonAnimation(Ref<Button> button);

    Ref<Text> AmmoPrimaryUI;
    Ref<Text> AmmoSecondaryUI;
    Ref<Button> primaryWeaponButton;
    Ref<Button> secondaryWeaponButton;
    Ref<Image> primaryWeaponImage;
    Ref<Image> secondaryWeaponImage;
    /// Picks the layout for anti-aircraft guns.
    bool bofors = false;

    WeaponStatus _weaponStatus = WeaponStatus::Primary;
    bool _isOnCooldown = false;
};

}  // namespace UI::InGame
