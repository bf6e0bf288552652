/*
 * Adapts the interface to tablets, with each component acting once, on what the device manager
 * reports. On a phone the canvas follows the screen size and the other two components leave their
 * nodes alone.
 */
#include "game/ui/framework/fitting/tablet_fitting.h"

#include "engine/ui/canvas.h"
#include "game/core/settings/device_manager.h"

DEFINE_TYPE(TabletCanvasChecker) { type.Needs<Canvas>(); }

void TabletCanvasChecker::OnCreate() {
    constexpr float LargestPhoneInches = 6.5f, GrowthPerInch = 0.05f, LargestScale = 2;
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!DeviceManager::Instance()->IsTablet) {
        canvas->scaling = Canvas::Scaling::WithScreen;
        return Log::Info("Canvas mode set to Phone");
    }
    const float extraInches = DeviceManager::Instance()->DeviceInches - LargestPhoneInches;
    canvas->scaling = Canvas::Scaling::ConstantPixels;
    // A 10.5 inch tablet has 4 extra inches and gets 1 + 0.05 * 4 = 1.2. The lower bound keeps a
    // tablet under 6.5 inches at 1, and the upper one is reached at 26.5 inches.
    canvas->scaleFactor = Clamp(1 + GrowthPerInch * extraInches, 1.0f, LargestScale);
    Log::Info("Canvas mode set to Tablet, scalefactor: {0}", canvas->scaleFactor);
}

DEFINE_TYPE(TabletUIAdjuster) {
    FIELD(scaleMultiplier);
    FIELD(offset);
}

void TabletUIAdjuster::OnStart() {
    if (!DeviceManager::Instance()->IsTablet) return;
    const Vec2 position = Node()->Position().XY() + offset;
    const Vec2 scale = Node()->LocalScale().XY() * scaleMultiplier;
    Node()->SetPosition({position.x, position.y, 0});
    Node()->SetLocalScale({scale.x, scale.y, 0});
}

DEFINE_TYPE(TopBarTabletScaler) { FIELD(newScale); }

void TopBarTabletScaler::OnCreate() {
    if (DeviceManager::Instance()->IsTablet) Node()->SetLocalScale(newScale);
}
