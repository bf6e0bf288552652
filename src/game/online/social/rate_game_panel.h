#pragma once

#include "engine/scene/component.h"

class AnalyticButton;

/// The popup that asks the player to rate the game, until it is answered once.
class RateGamePanel : public Component {
    DECLARE_TYPE(RateGamePanel, Component);

public:
    void ClickRateButton();
    void ClosePanel();
    /// Shows the stars up to and including that one, counted from 0.
    void RateWithStar(int32_t starValue);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AnalyticButton> ConfirmButton;
    Ref<AnalyticButton> CloseButton;
    Ref<SceneNode> Stars;
};
