#pragma once

#include "engine/scene/component.h"
#include "game/progression/objectives/objective.h"

class UiRect;

/// Keeps the badges on the main menu's buttons up to date, and bounces a button that has news.
class ButtonNotificationManager : public Component, public HasInstance<ButtonNotificationManager> {
    DECLARE_TYPE(ButtonNotificationManager, Component);

public:
    /// The rewards that waited when the objectives page was last closed; they are no news.
    static inline PerRun<Game::Objectives::ObjectiveList> lastCheckedUncollectedObjectiveListState;

    void CheckForNotifications();

private:
    void OnCreate() override;
    void OnStart() override { CheckForNotifications(); }
    static void Announce(int32_t count, Ref<SceneNode> badge, Ref<UiRect> button, Vec2 startPos);
    static void AnimateButton(Ref<UiRect> button, Vec2 startPos);

    Ref<SceneNode> objectives, armory;
    Ref<UiRect> objectivesButton, armoryButton;
    Vec2 _objectiveStartPos, _armoryStartPos;
};
