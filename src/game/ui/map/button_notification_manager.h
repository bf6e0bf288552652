#pragma once

#include "engine/scene/component.h"
#include "game/progression/objectives/objective.h"

/// Keeps the badges on the main menu's buttons up to date.
class ButtonNotificationManager : public Component, public HasInstance<ButtonNotificationManager> {
    DECLARE_TYPE(ButtonNotificationManager, Component);

public:
    void CheckForNotifications() {}

    static inline PerRun<Game::Objectives::ObjectiveList> lastCheckedUncollectedObjectiveListState;

private:
    void OnCreate() override { BecomeInstance(); }
};
