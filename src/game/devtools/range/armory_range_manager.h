#pragma once

#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/singleton.h"

class Canvas;
class PostProfile;
class VirtualCamera;

/// Loads the practice range into the menu, and switches between the two views.
class ArmoryRangeManager : public AutoCleanupSingleton<ArmoryRangeManager> {
    DECLARE_TYPE(ArmoryRangeManager, AutoCleanupSingleton<ArmoryRangeManager>);

public:
    /// With the weapon that the armory shows. Both do nothing without a weapon, or before the range has loaded.
    void GotoRange();
    /// With that machine gun.
    void GotoRange(int32_t choseWeaponID);
    /// Only restores the menu's view; ShootingRangeController closes a visit.
    void ExitRange();

private:
    void OnCreate() override;
    void Enter(const std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem>& weapon);
    void ShowMenu(bool shown);

    Ref<VirtualCamera> mainCamera, rangeCamera;
    std::vector<Ref<Canvas>> menuCanvases;
    /// Gives way to the range, which has its own land and light.
    std::vector<Ref<SceneNode>> menuScenery;
    std::shared_ptr<PostProfile> menuPpProfile;
};
