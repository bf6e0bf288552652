#pragma once

#include "engine/scene/component.h"

class Button;

/// The no-connection popup, whose retry restarts the game once the backend answers again.
class NoConnectionPanel : public Component {
    DECLARE_TYPE(NoConnectionPanel, Component);

public:
    /// Until then the popup is present but invisible.
    void ActivateVisiualsInvoke(float delay) { CallAfter(delay, &NoConnectionPanel::ActivateVisiuals); }
    void OnClickRetryConnection();

private:
    void ActivateVisiuals();
    void RetryConnection();
    void OnConnectionFailed();
    void OnConnected();

    Ref<Button> retryButton;
    Ref<SceneNode> loadingIcon;
    /// The least and the most seconds.
    Vec2 minWaitOnRetry;
    std::vector<Ref<SceneNode>> visiuals;
};
