/*
 * Declares the row that the objectives page instantiates for an objective that is not yet
 * collected. The page passes in the objective and itself through Show, and reads the objective
 * back when it adds up rewards. Collecting destroys the row's node, so a row lives no longer than
 * its reward is open.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/progression/objectives/objective.h"

class Button;
class Image;
class Slider;
class Text;

namespace UI::MainScreen::Objectives {

class ObjectivesUI;

/// The row of one objective; its button collects the reward, or leads to where the work is.
class ObjectiveField : public Component {
    DECLARE_TYPE(ObjectiveField, Component);

public:
    enum class CollectionState { Completed, Ongoing };

    void Show(std::shared_ptr<Game::Objectives::Objective> shown, Ref<ObjectivesUI> screen);
    void StartCollection();

    // Public because ObjectivesUI::FindTotalRewardAndDestroyField reads and dereferences it; Show
    // must therefore have supplied an objective before the row can be collected.
    std::shared_ptr<Game::Objectives::Objective> objective;

private:
    void ShowProgress();
    void ShowReward();
    void ShowButton();
    void FollowRedirection() const;
    void CollectReward();

    Ref<SceneNode> NormalObjectiveTemp;
    Ref<SceneNode> OneTimeObjectiveTemp;
    Ref<Text> objectiveDescriptionText;
    Ref<Text> objectiveDescriptionText1;
    Ref<Text> objectiveGroupHeaderText;
    Ref<Text> objectiveProgressText;
    Ref<Slider> progresSlider;
    Ref<Text> rewardAmountText;
    Ref<Image> coinImage;
    std::shared_ptr<Picture> coinSprite;
    std::shared_ptr<Picture> gemSprite;
    /// The button's two looks.
    Ref<Button> collectButton;
    Ref<Button> goToButton;

    Ref<ObjectivesUI> objUI;
    Game::Objectives::RedirectionPlace CurrentRedirectionPlace = Game::Objectives::RedirectionPlace::None;
    CollectionState CurrentCollectionState = CollectionState::Ongoing;
};

}  // namespace UI::MainScreen::Objectives
