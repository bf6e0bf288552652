#pragma once

#include "engine/scene/component.h"

namespace Utilities {

/// Keeps its rectangle inside the screen's safe area, also when the device turns.
class SafeArea : public Component {
    DECLARE_TYPE(SafeArea, Component);

    void OnCreate() override;
    void ApplySafeArea();
};

}  // namespace Utilities

/// Scales an element by rules on the screen's aspect ratio; those that apply compound.
class ScreenSizeRatioScaler : public Component {
    DECLARE_TYPE(ScreenSizeRatioScaler, Component);

public:
    struct ResizeCondition {
        DECLARE_RECORD(ResizeCondition);
        /// Both include the bound.
        enum class Comparation { SmallerThan, BiggerThan };

        float Ratio = 1;
        float ScaleMultiplier = 1;
        Comparation ComparationCondition = Comparation::SmallerThan;
    };

private:
    void OnStart() override;

    Ref<SceneNode> objectToResize;
    std::vector<ResizeCondition> resizeConditions;
};
