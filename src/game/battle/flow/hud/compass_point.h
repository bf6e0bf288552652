#pragma once

#include "engine/scene/component.h"

/// A unit's mark on the compass strip.
class CompassPoint : public Component {
    DECLARE_TYPE(CompassPoint, Component);

public:
    void EnableCompassPoint();
    /// Hides the mark; a point that has none yet makes it instead, and leaves it as made.
    void DisableCompassPoint();

private:
    void OnFrame() override;
    /// A unit that leaves the field, or waits in its pool, hides its mark and makes none.
    void OnDisable() override { HideMark(); }
    void HideMark();
    void OnDestroy() override;

    void SetupCompassPoint();
    void CalculateAngleDiffirence();
    void MovePoint();

    /// An index into the manager's kinds of mark.
    int32_t pointType = 0;

    Ref<SceneNode> CompassPointTransform;
    Vec3 compassCenter;
    float angleToPositionMultiplier = 1;
    float AngleDiffirence = 0;
    bool isEnabled = false;
};
