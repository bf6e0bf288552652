#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/ui_rect.h"

/// A control: everything below its node lights up under the pointer, darkens when pressed and greys when disabled.
class Selectable : public Component, public PointerHandler {
    DECLARE_TYPE(Selectable, Component);

public:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    /// Running and interactable, with no group above it that is not.
    bool IsUsable() const;
    void SetInteractable(bool value) { interactable = value; }
    Look CurrentLook() const;

    bool interactable = true;
    /// Off for a backdrop that closes something.
    bool showsState = true;

protected:
    virtual bool IsHeldByKey() const { return false; }
};
