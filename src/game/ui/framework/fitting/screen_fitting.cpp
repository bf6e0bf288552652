/*
 * Fits nodes to the screen in two independent ways: one anchors its rectangle to the safe area,
 * the other multiplies an element's scale once at the start.
 */
#include "game/ui/framework/fitting/screen_fitting.h"

#include "engine/input/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/core/settings/device_manager.h"

namespace Utilities {

DEFINE_TYPE(SafeArea) {}

void SafeArea::OnCreate() {
    ApplySafeArea();
    DeviceManager::Instance()->DeviceOrientationChanged.Subscribe(this, &SafeArea::ApplySafeArea);
}

void SafeArea::ApplySafeArea() {
    const Rect area = Screen::SafeArea();
    const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
    // Anchors are fractions of the screen: an area from y 100 to 1900 on a screen 2000 pixels high
    // gives 0.05 to 0.95.
    UiRect::Of(Node())->SetAnchors(area.min * perPixel, area.max * perPixel);
    const auto orientation = platform::Device::CurrentOrientation();
    if (orientation != platform::Device::Orientation::Unknown) Log::Info(NameOf(orientation));
}

}  // namespace Utilities

DEFINE_TYPE(ScreenSizeRatioScaler::ResizeCondition) {
    FIELD(Ratio);
    FIELD(ScaleMultiplier);
    FIELD(ComparationCondition);
}

DEFINE_TYPE(ScreenSizeRatioScaler) {
    FIELD(objectToResize).Required();
    FIELD(resizeConditions);
}

void ScreenSizeRatioScaler::OnStart() {
    const float ratio = Screen::Size().x / Screen::Size().y;
    for (const ResizeCondition& rule : resizeConditions) {
        const bool wantsSmaller = rule.ComparationCondition == ResizeCondition::Comparation::SmallerThan;
        // With SmallerThan rules of 0.5 and 0.6 and multipliers 0.9 and 0.8, a ratio of 0.45 meets
        // both and scales by 0.72.
        if (wantsSmaller ? ratio <= rule.Ratio : ratio >= rule.Ratio) {
            objectToResize->SetLocalScale(objectToResize->LocalScale() * rule.ScaleMultiplier);
        }
    }
}
