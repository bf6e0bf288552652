#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace UI::MainScreen::Popups {

/// The week's login rewards as a row of days, of which today's can be collected.
class DailyRewardsPopup : public Component {
    DECLARE_TYPE(DailyRewardsPopup, Component);

public:
    void ClosePopup();

private:
    void OnEnable() override { ListRewards(); }
    void ListRewards();
    void AnimateButton(Ref<SceneNode> button);

    Template RewardPrefab;
    Ref<SceneNode> RewardArea;
    Tween buttonTween;
};

}  // namespace UI::MainScreen::Popups
