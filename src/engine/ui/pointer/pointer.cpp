/*
 * Once per Pointer phase, finds the node under the pointer and turns the first touch and the wheel
 * into calls on handlers. Update refreshes hit and hovered first, because Press, Drag and Release
 * work from them. A press is held in two roles, the node that hears the press and the node that
 * hears drags, which may differ. When they do, a drag ends the press before it starts.
 */
#include "engine/ui/pointer/pointer.h"

#include "engine/input/input.h"
#include "engine/scene/phase.h"
#include "engine/ui/pointer/receivers.h"
#include "engine/ui/ui_view.h"

namespace {

/// Turns the pointer into the events of the nodes under it.
class Router {
public:
    void Update();

    Ref<SceneNode> hit;
    Ref<SceneNode> hovered;
    Ref<SceneNode> pressed;

private:
    void Press();
    void Drag();
    void Release();
    void TurnWheel() const;
    // The exchange clears `pressed` before the handlers run, so a second call sends nothing.
    void EndPress() { SendRelease(std::exchange(pressed, nullptr), Here()); }
    PointerEvent Here() const { return {Input::PointerPosition(), Input::PointerPosition() - lastDragPosition}; }

    Ref<SceneNode> draggable;
    Vec2 lastDragPosition;
    bool dragging = false;
    bool pointerSeen = false;
};
PerRun<Router> router;

void Router::Update() {
    // A game that nobody points at, such as a long playtest, is spared the hit test.
    const bool stirred = Input::PointerDelta() != Vec2::Zero || !Input::Touches().empty() || Input::Wheel() != 0;
    // Uses the hit of the last update: a resting pointer is tested again while it lies on
    // something, since nodes may move beneath it. Over empty space the tests stop until new input.
    pointerSeen = !Input::IsCursorLocked() && (stirred || (pointerSeen && hit));
    hit = pointerSeen ? UiView::OfScreen().Hit(Input::PointerPosition()) : nullptr;
    hovered = NearestReceiver<PointerHandler>(hit);

    if (Input::Wheel() != 0) TurnWheel();
    // The wheel turns without a touch, so it is handled before this return.
    if (Input::Touches().empty()) return;
    switch (Input::Touches().front().phase) {
        case TouchPhase::Began: return Press();
        case TouchPhase::Moved: return Drag();
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: return Release();
    }
}

void Router::Press() {
    pressed = hovered;
    // For a button in a list, `pressed` is the button and `draggable` the list.
    draggable = NearestReceiver<DragHandler>(hit);
    lastDragPosition = Input::PointerPosition();
    Send(pressed, &PointerHandler::OnPointerDown, Here());
}

void Router::Drag() {
    constexpr float ThresholdInches = 0.04f;
    if (!draggable) return;
    // A node that takes both roles drags at once and keeps its press. Otherwise the pointer must
    // first travel, at 100 dots per inch, 4 pixels from where it went down.
    if (!dragging && pressed != draggable) {
        if (Here().delta.Length() < ThresholdInches * Screen::Dpi()) return;
        EndPress();
    }
    dragging = true;
    Send(draggable, &DragHandler::OnDrag, Here());
    // Set after sending, so that each drag reports the movement since the one before; movement
    // below the threshold adds up.
    lastDragPosition = Input::PointerPosition();
}

void Router::Release() {
    // Movement that arrives with the release still counts, and may end the press here, so that no
    // click follows.
    Drag();
    // Must be read before EndPress clears `pressed`, while the click itself goes out after the up.
    const Ref<SceneNode> clicked = pressed == hovered ? pressed : nullptr;
    EndPress();
    Send(clicked, &PointerHandler::OnPointerClick, Here());
    Send(std::exchange(draggable, nullptr), &DragHandler::OnDragEnd, Here());
    dragging = false;
}

// Offers the turn from the hit node upwards until a handler uses it, so an inner list that returns
// false leaves it to an outer one.
void Router::TurnWheel() const {
    for (Ref<SceneNode> node = hit; node; node = node->Parent()) {
        for (const Ref<DragHandler>& handler : Receivers<DragHandler>(*node)) {
            if (handler->OnWheel(Input::Wheel())) return;
        }
    }
}

}  // namespace

ON_PHASE(Pointer) { router->Update(); }

bool Pointer::IsOverInterface() { return static_cast<bool>(router->hit); }
Ref<SceneNode> Pointer::Hovered() { return router->hovered; }
Ref<SceneNode> Pointer::Pressed() { return router->pressed; }
