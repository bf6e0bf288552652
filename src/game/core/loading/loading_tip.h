#pragma once

#include "engine/scene/component.h"

class Text;

/// The tips of the loading screen.
class PlayerTips : public Asset {
    DECLARE_TYPE(PlayerTips, Asset);

public:
    std::string GetRandomTip() const;

    /// One tip a line.
    std::string loadingTips;
};

/// Shows a random tip.
class LoadingTip : public Component {
    DECLARE_TYPE(LoadingTip, Component);

public:
    void GetTip();

private:
    Ref<Text> tipText;
    std::shared_ptr<PlayerTips> playerTips;
};
