#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// Shows the rank that the player has just reached.
class LevelUpUI : public Component {
    DECLARE_TYPE(LevelUpUI, Component);

public:
    void Show();

private:
    Ref<Image> NewRankImage;
    Ref<Text> Level, OldLevel;
};
