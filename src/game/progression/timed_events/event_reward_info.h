#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// One prize tier of the event panel: its places and, beside them, its rewards.
class EventRewardInfo : public Component {
    DECLARE_TYPE(EventRewardInfo, Component);

public:
    /// Names the tier by its number, from 1, and gives where its rewards go.
    void Create(int32_t counter, Ref<SceneNode>& rewardsRect);

private:
    Ref<SceneNode> rewardsRect;
    Ref<Text> _placement;
    Ref<Image> _background;
};
