#pragma once

#include "engine/scene/component.h"

/// Empties the card area whenever the collect-all panel is shown.
class CollectAllCleaner : public Component {
    DECLARE_TYPE(CollectAllCleaner, Component);

    void OnEnable() override;

    Ref<SceneNode> cardArea;
};
