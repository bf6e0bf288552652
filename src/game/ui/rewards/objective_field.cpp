/*
 * Shows one objective with its progress, reward and button, and acts on a tap. Show works out the
 * state and the redirection place once; the drawing helpers and the later tap all read these two.
 * Progress made after that is not seen until Show runs again. Collecting goes through the owning
 * ObjectivesUI, which decides whether it succeeds.
 */
#include "game/ui/rewards/objective_field.h"

#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/online/social/social_share.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/map/mission_selector.h"
#include "game/ui/rewards/objectives_ui.h"

namespace UI::MainScreen::Objectives {

using namespace Game::Objectives;

DEFINE_TYPE(ObjectiveField) {
    FIELD(NormalObjectiveTemp).Required();
    FIELD(OneTimeObjectiveTemp).Required();
    FIELD(objectiveDescriptionText).Required();
    FIELD(objectiveDescriptionText1).Required();
    FIELD(objectiveGroupHeaderText).Required();
    FIELD(objectiveProgressText).Required();
    FIELD(progresSlider).Required();
    FIELD(rewardAmountText).Required();
    FIELD(coinImage).Required();
    FIELD(coinSprite).Required();
    FIELD(gemSprite).Required();
    FIELD(collectButton).Required();
    FIELD(goToButton).Required();
    OPERATION(StartCollection);
}

// Must run before any tap, since the handlers use the objective's state and the screen without
// checks. The place is taken over only if the objective has a redirection, whatever its
// redirectionPlace holds.
void ObjectiveField::Show(std::shared_ptr<Objective> shown, Ref<ObjectivesUI> screen) {
    objective = std::move(shown);
    objUI = screen;
    CurrentRedirectionPlace = objective->hasRedirection ? objective->redirectionPlace : RedirectionPlace::None;
    // Steps may overshoot the goal: 12 of 10 counts as completed, just as 10 of 10 does.
    CurrentCollectionState =
        objective->completedSteps >= objective->totalSteps ? CollectionState::Completed : CollectionState::Ongoing;

    // One-time objectives have their own template with its own description text, so the text is
    // written only to the one that is shown.
    const bool isOneTime = objective->isObjectiveOneTimeOnly;
    OneTimeObjectiveTemp->SetActive(isOneTime);
    NormalObjectiveTemp->SetActive(!isOneTime);
    (isOneTime ? objectiveDescriptionText1 : objectiveDescriptionText)->text = objective->description;
    objectiveGroupHeaderText->text = objective->type == Objective::ObjectiveType::Daily
                                         ? "Daily Objective"
                                         : ObjectiveManager::Instance()->GetMainObjectiveGroupName(objective);
    // These three read CurrentCollectionState and CurrentRedirectionPlace, so they come after both
    // are set.
    ShowProgress();
    ShowReward();
    ShowButton();
}

void ObjectiveField::ShowProgress() {
    objectiveProgressText->text = CurrentCollectionState == CollectionState::Completed
                                      ? "Completed"
                                      : fmt::format("{0} / {1}", objective->completedSteps, objective->totalSteps);
    // The maximum goes first, so the new value is not set against the range of an objective shown
    // before.
    progresSlider->SetMax(static_cast<float>(objective->totalSteps));
    progresSlider->SetValue(static_cast<float>(objective->completedSteps));
}

void ObjectiveField::ShowReward() {
    using enum ObjectiveReward::RewardCurrency;
    const ObjectiveReward& reward = objective->Reward;
    rewardAmountText->text = std::to_string(reward.Amount());
    // An item brings its own icon; any currency other than items and gems falls back to the coin
    // picture.
    coinImage->picture = reward.currency == Item   ? reward.RewardItem->Icon()
                         : reward.currency == Gems ? gemSprite
                                                   : coinSprite;
}

// A completed objective shows the collect button, an ongoing one with a redirection shows the
// go-to button, and an ongoing one without shows neither.
void ObjectiveField::ShowButton() {
    const bool isCompleted = CurrentCollectionState == CollectionState::Completed;
    const bool leadsSomewhere = CurrentRedirectionPlace != RedirectionPlace::None;
    collectButton->Node()->SetActive(isCompleted);
    // The collect button may be a plain one, in which case there is no analytics name to set.
    if (const auto analytic = Cast<AnalyticButton>(collectButton.Get()); analytic && isCompleted)
        analytic->parameterName = "Collect Objective Reward";
    goToButton->Node()->SetActive(!isCompleted && leadsSomewhere);
    // The label is written even when the button has just been hidden, so the search has to include
    // inactive children.
    goToButton->Node()->GetInChildren<Text>(Inactive::Include)->text =
        fmt::format("go to {}", NameOf(CurrentRedirectionPlace));
    if (!isCompleted && !leadsSomewhere) Log::Info("redirection not ready");
}

// One handler serves both cases, and the state stored by Show decides which of them a tap means.
void ObjectiveField::StartCollection() {
    CurrentCollectionState == CollectionState::Completed ? CollectReward() : FollowRedirection();
}

void ObjectiveField::FollowRedirection() const {
    switch (CurrentRedirectionPlace) {
        case RedirectionPlace::None: break;
        case RedirectionPlace::Armory: UIManager::Instance()->OpenArmoryWithTab(0); break;
        case RedirectionPlace::Invite: SocialShare::Instance()->InitateSharing(); break;
        case RedirectionPlace::Battle: {
            // Returns to the main menu before the map is panned to the selected mission.
            UIManager::Instance()->OnClickBackMainMenuButton();
            const auto map = UI::MainScreen::MainUI::MissionSelector::Instance();
            map->PanCameraToZone(map->SelectedMissionIndex());
            break;
        }
    }
}

void ObjectiveField::CollectReward() {
    // The statistics count only collections that the screen accepted; a refused one leaves them
    // unchanged.
    if (!objUI->CollectReward(*this)) return;
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("MainMenuObjectiveCompletedCount", 1);
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("MainMenuCollectCount", 1);
}

}  // namespace UI::MainScreen::Objectives
