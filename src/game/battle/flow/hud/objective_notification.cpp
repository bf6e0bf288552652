/*
 * Listens for completed objectives and slides a banner in with the description and step count,
 * then out again. The whole run takes 5 s: 1 in, 3 to read and 1 out. It is unscaled, so it also
 * plays at full speed in slow motion.
 */
#include "game/battle/flow/hud/objective_notification.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/progression/objectives/objective_manager.h"

namespace Assets::Scripts::UI::InGame {

namespace {

constexpr float SlideSeconds = 1;
constexpr float ReadingSeconds = 3;

}  // namespace

DEFINE_TYPE(ObjectiveNotification) {
    FIELD(descriptionText).Required();
    FIELD(_openPos);
    FIELD(_closedPos);
}

void ObjectiveNotification::OnStart() {
    Game::Objectives::ObjectiveManager::ObjectiveCompleted->Subscribe(this, &ObjectiveNotification::ShowNotification);
}

void ObjectiveNotification::ShowNotification(const std::shared_ptr<Game::Objectives::Objective>& objective) {
    descriptionText->SetText(
        fmt::format("{}   {} / {}", objective->description, objective->completedSteps, objective->totalSteps));
    const auto position = AnchoredPositionOf(UiRect::Of(Node()));
    // There is no queue: an objective completed during a run replaces the text, and the banner
    // slides to the open position from wherever it is.
    _slide.Kill();
    _slide = Tween::Sequence(this)
                 .Append(Tween::To(position, _openPos, SlideSeconds))
                 .Wait(ReadingSeconds)
                 .Append(Tween::To(position, _closedPos, SlideSeconds))
                 .Unscaled();
}

}  // namespace Assets::Scripts::UI::InGame
