#include "engine/ui/image.h"

/// Lets taps through the transparent pixels of its image.
class UIAlphaRaycastThreshold : public Component {
    DECLARE_TYPE(UIAlphaRaycastThreshold, Component);

    static constexpr float LeastAlpha = 0.01f;

    void OnStart() override {
        if (const auto image = Get<Image>()) image->alphaHitThreshold = LeastAlpha;
    }
};

DEFINE_TYPE(UIAlphaRaycastThreshold) {}
