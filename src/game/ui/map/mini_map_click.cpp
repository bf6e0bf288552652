/*
 * Turns a click on a level icon into a pan of the map to that icon's zone. The press remembers the
 * icon under the pointer, and the release counts only if it finds the same one, so dragging off an
 * icon cancels the click. IconUnderPointer serves both ends with the same test.
 */
#include "game/ui/map/mini_map_click.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/core/extensions.h"
#include "game/economy/lives/lives_manager.h"
#include "game/progression/levels/level_icon.h"
#include "game/ui/map/battle_button.h"
#include "game/ui/map/mission_selector.h"

using namespace UI::MainScreen::MainUI;

DEFINE_TYPE(MiniMapClick) {
    FIELD(canvasesToIgnore);
    FIELD(LayerMask);
}

void MiniMapClick::AddCooldown(float timeout) {
    _onCooldown = true;
    CallAfter(timeout, &MiniMapClick::RemoveCooldown);
}

void MiniMapClick::OnFrame() {
    const Ref<MissionSelector> map = MissionSelector::Instance();
    if (map->IsSwiping || _onCooldown) {
        // Forgetting the press keeps a release that comes after the swipe or the cooldown from
        // counting as a click.
        _clickedDownObject = nullptr;
        return;
    }
    if (Input::WasPressed(MouseButton::Left)) _clickedDownObject = IconUnderPointer();
    if (!Input::WasReleased(MouseButton::Left)) return;

    // The release uses up the press whether or not it becomes a click.
    const Ref<LevelIcon> icon = std::exchange(_clickedDownObject, nullptr);
    if (!icon || icon != IconUnderPointer()) return;
    BattleButton::Instance()->JiggleAnim();
    map->PanCameraToZone(icon->MissionIndex);
    Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->notifyAll();
}

Ref<LevelIcon> MiniMapClick::IconUnderPointer() const {
    const Vec2 pointer = Input::PointerPosition();
    // The ray tests only the physics scene, so without this check it could reach an icon behind
    // the UI.
    if (Utilities::Extensions::IsPointerOverUIObject(canvasesToIgnore, pointer)) return nullptr;
    const Ray ray = CameraManager::Instance()->MainCamera()->ScreenPointToRay(pointer);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::Far, LayerMask);
    return hit ? hit->Node()->Get<LevelIcon>() : nullptr;
}
