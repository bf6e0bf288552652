#pragma once

#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/singleton.h"

class Canvas;

/// Opens and closes a visit to the practice range.
class ShootingRangeController : public AutoCleanupSingleton<ShootingRangeController> {
    DECLARE_TYPE(ShootingRangeController, AutoCleanupSingleton<ShootingRangeController>);

public:
    static bool IsOpen() { return InstanceExists() && Instance()->pc; }

    void GoToRange(const Player::WeaponSystem::WeaponItemSystem::WeaponItem& item);
    void ExitRange();
    /// False hides what would be in the way of the sensitivity popup.
    void SensiticityCustomRange(bool hasCustomRangeEnter);

private:
    /// Active only during a visit.
    Ref<SceneNode> grounds;
    Template playerController;
    Ref<SceneNode> playerControllerPosition;
    Ref<Canvas> rangeCanvas;
    std::vector<Ref<SceneNode>> ObjsHideSensitivityTutorial;

    Ref<SceneNode> pc;
};
