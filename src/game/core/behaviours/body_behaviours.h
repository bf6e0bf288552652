#pragma once

#include "engine/scene/component.h"

/// Raises an event in each frame in which its body's velocity changes by more than a threshold, as in a hard landing.
class VelocityChangeDetector : public Component {
    DECLARE_TYPE(VelocityChangeDetector, Component);

public:
    Binding<> onVelocityChange;

private:
    void OnStart() override;
    void OnFrame() override;

    /// The sign of an axis says which way the change must go; 0 lets any change pass.
    Vec3 thresholdVector;
    Vec3 _oldVelocity;
};

/// Moves its body's centre of mass.
class CenterOfMassChanger : public Component {
    DECLARE_TYPE(CenterOfMassChanger, Component);

    void OnStart() override;

    Vec3 centerOfMassOffset;
};
