#pragma once

#include "engine/scene/component.h"

class Picture;
class Text;

/// The strip that shows the player's name, lives, diamonds and coins; the one last shown is the instance.
class TopBar : public Component, public HasInstance<TopBar> {
    DECLARE_TYPE(TopBar, Component);

public:
    void UpdateTopBarData();
    void UnFreezeTexts();
    /// Shows the stored profile picture; without one, it starts the download and gives null.
    std::shared_ptr<Picture> LoadSprite();

    /// While one is set, its counter is left to the count-up.
    bool IsFrozenCoins = false;
    bool IsFrozenGems = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    Routine HandOverTexts();

    /// The pages' bar has no name.
    Ref<Text> nickNameText;
    Ref<Text> gemText, coinText, energyText;
};
