#pragma once

#include "engine/data/curve.h"
#include "game/ui/armory/armory_names.h"
#include "game/ui/armory/armory_notification_registry.h"

namespace UI::MainScreen::Armory {

/// The card of one weapon, with its level, card progress and unread notice. It lives for one listing.
class ArmoryWeapon : public Component {
    DECLARE_TYPE(ArmoryWeapon, Component);

public:
    using WeaponDetailsHandler = std::function<void(std::shared_ptr<WeaponItem> weapon, int32_t index)>;

    /// Its name, picture, tier and lock.
    void ShowData();
    void SetWeaponLevel();
    void CheckForNotifications();
    /// Selecting a card reads its notice.
    void SetSelected(bool selected);
    void OnButtonClick();
    /// Selects, among this card and its neighbours, that of the weapon with this card item.
    void SelectCard(const std::string& weaponCardName);

    std::shared_ptr<WeaponItem> data;
    int32_t orderIndex = 0;
    WeaponDetailsHandler ClickCallback;

private:
    using Notice = ArmoryNotificationRegistry::ArmoryNotificationType;

    std::vector<Ref<ArmoryWeapon>> CardsOfListing() const;
    bool Applies(Notice notice) const;
    void RegisterNotificationRead();
    void SetNotification(bool enable) { notificationIcon->SetActive(enable); }
    void SetAnimatorUnlocked();
    Routine BounceArrow();
    static void SendAnalyzeArmoryWeaponData(const WeaponItem& itemData);

    Ref<Text> weaponName, levelText, ownedText, tierText;
    Ref<Image> weaponImage, levelSlider;
    Ref<SceneNode> ownedTextBackground, selectionFrame, notificationIcon, lockedIcon, lockedOverlay;
    Ref<Image> upgradeArrow;
    Curve upgradeArrowAnimCurve;
    float upgradeArrowMaxHeight = 5;
    Color initColor, upgradeColor;

    std::optional<Notice> unreadNotice;
    RoutineHandle bounce;
};

}  // namespace UI::MainScreen::Armory
