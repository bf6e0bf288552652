#pragma once

#include "engine/scene/component.h"

class Text;

namespace platform {

/// Covers the game in place of an ad, until its countdown runs out or the player closes it.
class AdPlaceholder : public Component {
    DECLARE_TYPE(AdPlaceholder, Component);

public:
    /// Says whether it was watched to the end.
    Event<bool> Ended;
    bool paused = false;

    void Close() { End(false); }

private:
    void OnCreate() override { ShowCountdown(); }
    void OnFrame() override;
    void ShowCountdown();
    void End(bool watched);

    float secondsLeft = 3;
    Ref<Text> countdown;
};

}  // namespace platform
