#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

class Animator;
class SoundClip;

/// The standard button of the menus, the battle HUD and the popups, which reports its clicks.
class AnalyticButton : public Button {
    DECLARE_TYPE(AnalyticButton, Button);

public:
    void OnPointerClick(const PointerEvent& event) override;
    void ActiveClickable() { notClickable = false; }
    void PlayAnim();

    bool IsAnimBool = false;
    bool notClickable = false;
    std::string eventName, parameterName, parameterValue;
    std::shared_ptr<SoundClip> buttonSound;

private:
    void ReScaleInvoke();
};

/// The standard toggle and tab of the menus, which reports its clicks.
class AnalyticToggle : public Toggle {
    DECLARE_TYPE(AnalyticToggle, Toggle);

public:
    enum class InteractableTypes { button, toggle };

    void OnPointerClick(const PointerEvent& event) override;
    void PlayAnim();

    InteractableTypes type = InteractableTypes::button;
    std::string eventName, parameterName, parameterValue;
    bool isPlayAnim = false;
    Ref<::Animator> Animator;
    Binding<> OnClick;
};
