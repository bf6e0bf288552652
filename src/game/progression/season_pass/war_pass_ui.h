#pragma once

#include "engine/scene/node_template.h"
#include "game/core/singleton.h"

class Text;

/// The season pass's screen: the pass XP and a card for each step.
class WarPassUI : public Component {
    DECLARE_TYPE(WarPassUI, Component);

public:
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    Template rewardTemplate;
    Ref<SceneNode> scrollArea;
    Ref<Text> currentXp;
    std::vector<Ref<SceneNode>> cards;
};
