/*
 * Works out a control's usability and look anew at each call, from its own flags, the groups above
 * it and the pointer.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer.h"

DEFINE_TYPE(Selectable) {
    type.Needs<UiRect>();
    FIELD(interactable);
    FIELD(showsState);
    OPERATION(SetInteractable);
}

bool Selectable::IsUsable() const {
    if (!interactable || !IsRunning()) return false;
    // Starts at the control's own node, so a group there counts too.
    for (Ref<SceneNode> node = Node(); node; node = node->Parent()) {
        if (const auto group = node->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

Selectable::Look Selectable::CurrentLook() const {
    // The order of these checks ranks the looks: disabled beats pressed, which beats hovered.
    if (!showsState || !TakesPointer() || !IsRunning()) return Look::Normal;
    if (!IsUsable()) return Look::Disabled;
    if (Pointer::Pressed() == Node() || IsHeldByKey()) return Look::Pressed;
    return Pointer::Hovered() == Node() ? Look::Hovered : Look::Normal;
}
