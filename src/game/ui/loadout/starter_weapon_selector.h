#pragma once

#include "engine/scene/component.h"
#include "game/battle/player/weapons/weapon_item.h"

namespace UI::MainScreen::Popups {

class StarterWeaponBox;

/// The popup in which a new player picks a first machine gun.
class StarterWeaponSelector : public Component {
    DECLARE_TYPE(StarterWeaponSelector, Component);

public:
    using WeaponItem = Player::WeaponSystem::WeaponItemSystem::WeaponItem;

    void ListStarterWeapons();
    /// Ends the choice for good. The gun is granted even when the coins fall short, but only to a player who has none.
    void Pick(const WeaponItem& weapon);
    void ClosePopup();

    std::vector<Ref<StarterWeaponBox>> WeaponBoxes;

private:
    bool IsEveryWeaponUntouched() const;

    std::vector<std::shared_ptr<WeaponItem>> starterWeaponsList;
    Ref<SceneNode> weaponsArea;
    Template weaponBoxPrefab;
};

}  // namespace UI::MainScreen::Popups
