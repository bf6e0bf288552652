#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Image;
class Picture;
class Text;

/// One reward of a message or a prize tier, greyed once it is claimed.
class InfoboxRewardItem : public Component {
    DECLARE_TYPE(InfoboxRewardItem, Component);

public:
    void Initialize(std::shared_ptr<Picture> image, const std::string& rewardText, bool isClaimed,
                    float sizeMultiplier);
    void ClaimColorChange(bool isClaimed);

    Ref<Image> border;
    Ref<Image> background;
    Ref<Image> rewardImage;
    Ref<Text> countText;
    Color claimedBgColor = Color::Grey;
    Color claimedRewardColor = Color::Grey;
};
