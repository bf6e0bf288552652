/*
 * Rebuilds the row of reward days each time the popup is enabled and shakes the button of the day
 * that can be collected.
 */
#include "game/ui/rewards/daily_rewards_popup.h"

#include "engine/ui/controls/button.h"
#include "game/core/extensions.h"
#include "game/economy/rewards/daily_reward.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/rewards/daily_reward_object.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(DailyRewardsPopup) {
    FIELD(RewardPrefab).Required();
    FIELD(RewardArea).Required();
    OPERATION(ClosePopup);
}

void DailyRewardsPopup::ListRewards() {
    const auto objectives = Game::Objectives::ObjectiveManager::Instance();
    // The first day not yet received. After 2 rewards it is 3; once all are received it lies past
    // the end of the list, so no day is collectable or animated.
    const int32_t today = objectives->ReceivedDailyRewardCount() + 1;
    Utilities::Extensions::DestroyAllChildren(RewardArea);
    int32_t day = 0;
    for (const auto& reward : objectives->DailyRewards()->RewardsList) {
        const auto entry = Instantiate(RewardPrefab, RewardArea)->Get<DailyRewardObject>();
        entry->Show(reward, ++day, today);
        if (day == today) AnimateButton(entry->collectButton->Node());
    }
}

void DailyRewardsPopup::AnimateButton(Ref<SceneNode> button) {
    // The shake loops without end, so the old one is stopped before its handle is overwritten.
    buttonTween.Kill();
    buttonTween = Tween::Shake(ScaleOf(button), Vec3::One * 0.09f, 1.5f, 6, 50).Loop();
}

void DailyRewardsPopup::ClosePopup() { PopupManager::Instance()->ClosePopup(); }

}  // namespace UI::MainScreen::Popups
