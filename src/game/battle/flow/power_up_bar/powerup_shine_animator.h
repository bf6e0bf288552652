#pragma once

#include "engine/data/curve.h"
#include "engine/scene/component.h"

class Image;
class Material;

/// Sweeps a bright band across an image, over and over.
class PowerupShineAnimator : public Component {
    DECLARE_TYPE(PowerupShineAnimator, Component);

public:
    void StartAnim(Ref<Image> image);
    void StopAnim();

private:
    Routine Sweep();

    Curve curve;
    std::shared_ptr<Material> mat;
    RoutineHandle _sweep;
};
