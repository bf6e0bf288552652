#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
namespace Player::WeaponSystem::WeaponItemSystem {
class WeaponItem;
}

/// Warns before a battle that the chosen gun is too weak for it.
class WeaponTooWeak : public Component {
    DECLARE_TYPE(WeaponTooWeak, Component);

public:
    void ClosePanel();
    void ClosePanelAndOpenArmory();

    Ref<Button> continueButton;

private:
    void OnEnable() override { SetupPopup(); }
    void OnDisable() override;
    void SetupPopup();

    Ref<Image> weaponImage;
    std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem> weaponItem;
};
