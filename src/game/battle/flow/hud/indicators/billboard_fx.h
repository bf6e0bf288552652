#pragma once

#include "engine/scene/component.h"

class Image;

namespace UI {

/// A sign over a unit that faces the camera, and fades as the unit comes near.
class BillboardFX : public Component {
    DECLARE_TYPE(BillboardFX, Component);

    void OnStart() override;
    void OnFrame() override;
    Color ColorAt(float distance) const;

    Ref<Image> billboardSign;
    float distanceForTransparency = 100;
    float distanceForDisappearing = 100;
    bool isAlly = false;
    Ref<SceneNode> _camTransform;
};

}  // namespace UI
