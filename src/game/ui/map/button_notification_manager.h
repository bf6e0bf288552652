#pragma once

#include "engine/scene/component.h"

/// Keeps the badges on the main menu's buttons up to date.
class ButtonNotificationManager : public Component, public HasInstance<ButtonNotificationManager> {
    DECLARE_TYPE(ButtonNotificationManager, Component);

public:
    void CheckForNotifications() {}

private:
    void OnCreate() override { BecomeInstance(); }
};
