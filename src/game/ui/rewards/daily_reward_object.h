/*
 * Declares the view of a single reward day, which DailyRewardsPopup creates, fills through Show
 * and, for today, animates.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/economy/items/item.h"

class Button;
class Image;
class Text;

namespace UI::MainScreen::Popups {

/// One day of the login rewards.
class DailyRewardObject : public Component {
    DECLARE_TYPE(DailyRewardObject, Component);

public:
    /// Days count from 1.
    void Show(const Game::Inventory::InventoryTuple& reward, int32_t day, int32_t today);
    void CollectDailyReward();
    void PlayEffectAndClosePopup();

    // Public because DailyRewardsPopup shakes the button of the current day.
    Ref<Button> collectButton;

private:
    // Drops the delayed ClosePopup when the object is hidden early, so that it cannot fire later
    // and close a popup opened since.
    void OnDisable() override { CancelAllCalls(); }
    void ShowAsBigReward();
    void OnlyTextState(std::string OnlyCountContent);
    void TickObjective();
    void ClosePopup();

    Ref<Text> dayText;
    Ref<Text> collectText;
    Ref<Text> itemNameText;
    Ref<Text> itemCountText;
    Ref<Text> onlyCountLabel;
    Ref<Image> itemImage;
    Ref<Image> background;
    Ref<SceneNode> glowImage;
    Ref<SceneNode> nextImage;
    Ref<SceneNode> border;
    Ref<SceneNode> tick;
    /// How the seventh day's picture differs from the others.
    float bigPictureScale = 3.6f;
    Vec2 bigPictureShift{-40, 40};
};

}  // namespace UI::MainScreen::Popups
