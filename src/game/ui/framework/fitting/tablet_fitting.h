#pragma once

#include "engine/scene/component.h"

/// Makes its canvas scale with the screen on a phone, and with the diagonal on a tablet.
class TabletCanvasChecker : public Component {
    DECLARE_TYPE(TabletCanvasChecker, Component);

    void OnCreate() override;
};

/// Moves and scales its node on a tablet.
class TabletUIAdjuster : public Component {
    DECLARE_TYPE(TabletUIAdjuster, Component);

    void OnStart() override;

    Vec2 scaleMultiplier = Vec2::One;
    Vec2 offset;
};

/// Gives a part of the top bar another scale on a tablet.
class TopBarTabletScaler : public Component {
    DECLARE_TYPE(TopBarTabletScaler, Component);

    void OnCreate() override;

    Vec3 newScale = Vec3::One;
};
