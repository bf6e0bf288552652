#include "game/devtools/range/shooting_range_controller.h"

#include "engine/ui/canvas.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/devtools/range/armory_range_manager.h"
#include "game/devtools/range/target_dummy_manager.h"

DEFINE_TYPE(ShootingRangeController) {
    FIELD(grounds).Required();
    FIELD(playerController).Required();
    FIELD(playerControllerPosition).Required();
    FIELD(rangeCanvas).Required();
    FIELD(ObjsHideSensitivityTutorial);
    OPERATION(ExitRange);
}

void ShootingRangeController::GoToRange(const Player::WeaponSystem::WeaponItemSystem::WeaponItem& item) {
    grounds->SetActive(true);
    rangeCanvas->SetEnabled(true);
    pc = Instantiate(playerController, playerControllerPosition);
    // The gun is mounted before the controller starts, and needs its resting angle now.
    pc->Get<Player::PlayerController>()->UpdateSettings();
    const auto weapons = Player::WeaponSystem::WeaponManager::Instance();
    weapons->PrimaryWeaponTemplate = item.weaponTemplate;
    // The last visit may have ended in a reload.
    weapons->IsWeaponOnReload = false;
    weapons->Initialize();
    TargetDummyManager::Instance()->StartDummies();
}

void ShootingRangeController::ExitRange() {
    if (!pc) return;
    // A gun puts its sights away as it goes off, which must happen while the view is still the range's.
    pc->SetActive(false);
    std::exchange(pc, {})->Destroy();
    rangeCanvas->SetEnabled(false);
    ArmoryRangeManager::Instance()->ExitRange();
    TargetDummyManager::Instance()->StopDummies();
    grounds->SetActive(false);
}

void ShootingRangeController::SensiticityCustomRange(bool hasCustomRangeEnter) {
    for (const auto& node : ObjsHideSensitivityTutorial) node->SetActive(hasCustomRangeEnter);
}
