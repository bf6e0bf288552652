#pragma once

#include "engine/scene/component.h"

/// Keeps a button's text and background mirrored top to bottom, whatever else scales them.
class ExitButtonBandAid : public Component {
    DECLARE_TYPE(ExitButtonBandAid, Component);

    void OnFrame() override;

    Ref<SceneNode> txt, bg;
};
