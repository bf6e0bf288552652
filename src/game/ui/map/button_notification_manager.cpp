/*
 * Counts the new objective rewards and armory items, shows each count on a badge and bounces the
 * button when there is something to tell. The resting positions are recorded on creation, before a
 * check can start a bounce, and every completed bounce returns to them.
 */
#include "game/ui/map/button_notification_manager.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"

DEFINE_TYPE(ButtonNotificationManager) {
    FIELD(objectives).Required();
    FIELD(armory).Required();
    FIELD(objectivesButton).Required();
    FIELD(armoryButton).Required();
}

void ButtonNotificationManager::OnCreate() {
    BecomeInstance();
    _objectiveStartPos = objectivesButton->AnchoredPosition();
    _armoryStartPos = armoryButton->AnchoredPosition();
}

void ButtonNotificationManager::CheckForNotifications() {
    const auto waiting = Game::Objectives::ObjectiveManager::Instance()->UnCollectedRewards();
    std::set news(waiting.begin(), waiting.end());
    // With A, B and C waiting and A and B seen before, only C is left and the badge shows 1.
    for (const auto& seen : *lastCheckedUncollectedObjectiveListState) news.erase(seen);
    Announce(Count(news), objectives, objectivesButton, _objectiveStartPos);

    const int32_t weapons = Game::Cards::UnlockManager::Instance()->GetUniqueNotificationCountTotal();
    Announce(weapons, armory, armoryButton, _armoryStartPos);
    // A count of zero is not written, so the statistic is left as it was.
    if (weapons > 0) Managers::StatisticsManager::Instance()->SetInteger("MainMenuUpgradeAvailableItem", weapons);
}

void ButtonNotificationManager::Announce(int32_t count, Ref<SceneNode> badge, Ref<UiRect> button, Vec2 startPos) {
    badge->SetActive(count > 0);
    if (count <= 0) return;
    badge->GetInChildren<Text>(Inactive::Include)->text = std::to_string(count);
    AnimateButton(button, startPos);
}

void ButtonNotificationManager::AnimateButton(Ref<UiRect> button, Vec2 startPos) {
    constexpr Vec2 Hop{0, 7};
    Tween::KillAll(button);
    const Tween bounce = Tween::Sequence(button);
    // For a button resting at y 100 the stops are 93, 107 and 100. The first depends on where a
    // killed bounce left the button, but the last is the recorded position, so repeated bounces do
    // not add up to a drift.
    for (const Vec2 stop : {button->AnchoredPosition() - Hop, startPos + Hop, startPos}) {
        bounce.Append(Tween::To(AnchoredPositionOf(button), stop, 1));
    }
}
