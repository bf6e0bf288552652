/*
 * Switches between the armory menu and the practice range, which is loaded as an additional scene
 * when the manager is created. Both ways in meet in Enter, which checks that a visit can start,
 * hides the menu and passes the weapon to ShootingRangeController. On the way out that controller
 * calls ExitRange, which brings the menu's view back.
 */
#include "game/devtools/range/armory_range_manager.h"

#include "engine/input/frees_pointer.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/post_volume.h"
#include "engine/ui/canvas.h"
#include "game/battle/flow/hud/crosshair_controller.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/loading/scene_loader_manager.h"
#include "game/devtools/range/shooting_range_controller.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/weapons_panel.h"

using Player::WeaponSystem::WeaponItemSystem::WeaponItem;

namespace {
constexpr const char* RangeSceneName = "ShootingRangeTestScene";
}

DEFINE_TYPE(ArmoryRangeManager) {
    FIELD(mainCamera).Required();
    FIELD(rangeCamera).Required();
    FIELD(menuCanvases).Required();
    FIELD(menuScenery);
    FIELD(menuPpProfile);
}

void ArmoryRangeManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A duplicate of the singleton must not load the scene a second time.
    if (!IsCopy()) SceneLoaderManager::Instance()->LoadAdditiveSceneAsync(RangeSceneName);
}

void ArmoryRangeManager::GotoRange() {
    // The pointer to the active panel may be null, in which case nothing happens.
    if (const auto panel = *UI::MainScreen::Armory::ArmoryUI::ActiveWeaponsPanel) Enter(panel->CurrentWeaponData);
}

void ArmoryRangeManager::GotoRange(int32_t choseWeaponID) {
    const auto weapon = Player::WeaponSystem::WeaponManager::GetWeaponByID(choseWeaponID);
    // An unknown id or a weapon of another type is ignored.
    if (weapon && weapon->type == WeaponItem::WeaponType::MachineGun) Enter(weapon);
}

void ArmoryRangeManager::Enter(const std::shared_ptr<WeaponItem>& weapon) {
    // All checks come before the first change, so a refused call leaves the menu as it was. The
    // last one keeps a second request from starting a visit inside a running one.
    if (!weapon || !Scenes::IsLoaded(RangeSceneName) || ShootingRangeController::IsOpen()) return;
    Managers::EventManager::Instance()->InvokeWeaponTestEvent(weapon->name);
    // First, because the visit's player controller takes whichever camera is active.
    ShowMenu(false);
    ShootingRangeController::Instance()->GoToRange(*weapon);
}

void ArmoryRangeManager::ExitRange() {
    ShowMenu(true);
    if (const auto crosshair = CrosshairController::Instance()) crosshair->ResetHeatUI();
}

void ArmoryRangeManager::ShowMenu(bool shown) {
    // Depth of field belongs to the menu's view only; both the profile and the effect in it may be
    // absent.
    if (menuPpProfile && menuPpProfile->depthOfField) menuPpProfile->depthOfField->active = shown;
    const auto camera = shown ? mainCamera : rangeCamera;
    CameraManager::Instance()->SwapCamera(camera);
    CameraManager::Instance()->SetMainVirtualCamera(camera);
    for (const auto& node : menuScenery) node->SetActive(shown);
    for (const auto& canvas : menuCanvases) {
        canvas->SetEnabled(shown);
        // A hidden page goes on running, and would keep the pointer from the gun.
        for (const auto& claim : canvas->Node()->GetAllInChildren<FreesPointer>(Inactive::Include))
            claim->SetEnabled(shown);
    }
}
