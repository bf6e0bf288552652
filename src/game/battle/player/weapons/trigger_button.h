#pragma once

#include "engine/ui/controls/button.h"

/// The HUD's fire button: it reports the moments at which it goes down and up.
class TriggerButton : public Button {
    DECLARE_TYPE(TriggerButton, Button);

public:
    TriggerButton() { wiredInCode = true; }

    Event<> OnButtonDown;
    Event<> OnButtonUp;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
};
