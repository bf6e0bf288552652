#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Text;

namespace Game::Objectives {
struct Objective;
}

namespace Assets::Scripts::UI::InGame {

/// The banner that slides in to announce a completed objective.
class ObjectiveNotification : public Component {
    DECLARE_TYPE(ObjectiveNotification, Component);

    void OnStart() override;
    void ShowNotification(const std::shared_ptr<Game::Objectives::Objective>& objective);

    Ref<Text> descriptionText;
    Vec2 _openPos{-2, -100};
    Vec2 _closedPos{-502, -100};
    Tween _slide;
};

}  // namespace Assets::Scripts::UI::InGame
