#pragma once

#include "engine/scene/component.h"

/// The side menu's button, whose animator shows whether the menu is open.
class HamburgerButton : public Component {
    DECLARE_TYPE(HamburgerButton, Component);

public:
    void AnimOpened();
    void AnimClosed();
};

/// The menu that slides in from the right.
class HamburgerMenu : public Component {
    DECLARE_TYPE(HamburgerMenu, Component);

public:
    /// Opens or closes it; ignored during a slide.
    void SlidePanel();
    void OnSettingsButton();
    /// Tells the hub which entry was pressed.
    void OnSettingsTabs();

private:
    void OnFrame() override;
    void MovePanel(bool open);

    float panMargin = 0;
    Ref<HamburgerButton> hamburgerButton;
    Ref<SceneNode> leftBorder;
    Ref<SceneNode> raycastBlocker;
    bool isOpen = false;
    bool isMove = false;
};
