#pragma once

#include "engine/data/curve.h"
#include "engine/scene/component.h"

class Image;
class Material;

/// Sweeps a shine across the images of a reward card.
class ChestCardMatAnimator : public Component {
    DECLARE_TYPE(ChestCardMatAnimator, Component);

public:
    void StartAnim(Ref<Image> image);
    void StartUpgradeAnim(Ref<Image> image);

private:
    Routine Shine(std::shared_ptr<Material> mat);

    Curve curve;
    float speed = 1;
    std::shared_ptr<Material> matUpgrade;
};
