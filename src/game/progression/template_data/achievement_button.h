#pragma once

#include "engine/scene/component.h"

/// Shows, in the achievement window, the achievement of this button's place among its siblings.
class AchievementButton : public Component {
    DECLARE_TYPE(AchievementButton, Component);

public:
    void LoadAchievementPanel();
    void LoadImages(int32_t i, Ref<SceneNode> achievementImage);

private:
    Ref<SceneNode> window;
};
