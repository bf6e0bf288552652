#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

/// The standard button of the menus, the battle HUD and the popups.
class AnalyticButton : public Button {
    DECLARE_TYPE(AnalyticButton, Button);

public:
    void OnPointerClick(const PointerEvent& event) override;
    void ActiveClickable() { notClickable = false; }

    bool notClickable = false;
};

/// The standard toggle and tab of the menus.
class AnalyticToggle : public Toggle {
    DECLARE_TYPE(AnalyticToggle, Toggle);

public:
    void OnPointerClick(const PointerEvent& event) override;

    Binding<> OnClick;
};
