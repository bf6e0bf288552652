/*
 * Moves a follow object that a virtual camera tracks, using one-finger drags in the menu state. In
 * Automatic the camera follows another target until it is near, and then control passes to manual
 * panning. Panning clamps the follow object so that the view stays inside the confiner.
 */
#include "game/ui/map/panning/pan_controller.h"

#include "engine/base/bounds.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"

DEFINE_TYPE(PanController) {
    type.Needs<VirtualCamera>();
    type.Needs<CameraConfiner>();
    FIELD(panFollowObject).Required();
    FIELD(zoomSensitivityMultiplier);
    FIELD(CurrentState);
    OPERATION(ResetFollowObject);
}

Ref<SceneNode> PanController::FollowObject() const { return Get<VirtualCamera>()->follow; }
void PanController::SetFollowObject(Ref<SceneNode> target) { Get<VirtualCamera>()->follow = target; }

void PanController::OnCreate() {
    BecomeInstance();
    _cameraZaxis = Node()->Position().z;
}

void PanController::OnLateFrame() {
    if (CurrentState == PanState::Automatic && FollowObject()) TakeOverOnArrival();
    const auto& touches = Input::Touches();
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Moved) return;
    if (Managers::GameManager::Instance()->IsInState<States::MenuState>()) Pan(touches[0].delta);
}

void PanController::TakeOverOnArrival() {
    constexpr float ArrivalDistance = 10.2f;
    if (Distance(Node()->Position(), FollowObject()->Position()) >= ArrivalDistance) return;
    // Moved before the camera is handed back to it, so the view does not head for the object's old
    // place.
    panFollowObject->SetPosition(FollowObject()->Position());
    ResetFollowObject();
    CurrentState = PanState::Manual;
}

void PanController::Pan(Vec2 pixels) {
    const float size = Get<VirtualCamera>()->orthographicSize;
    const Vec2 screen = Screen::Size();
    // Half the view in world units: size 5 on a 1600 x 800 screen gives (10, 5).
    const Vec2 padding{size * screen.x / screen.y, size};
    const Bounds box = Bounds::Around(Get<CameraConfiner>()->center, Get<CameraConfiner>()->size);
    const Vec2 wanted =
        panFollowObject->Position().XY() - pixels * (size * zoomSensitivityMultiplier / screen.x * Time::Delta());
    // The confiner must be at least twice the padding on each axis, or the limits cross.
    panFollowObject->SetPosition({Clamp(wanted.x, box.min.x + padding.x, box.max.x - padding.x),
                                  Clamp(wanted.y, box.min.y + padding.y, box.max.y - padding.y), _cameraZaxis});
}
