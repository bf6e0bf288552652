/*
 * Measures the device at launch, caps the frame rate and places a node whose component checks the
 * orientation in each frame. The manager is an asset and not a component, so it relies on that
 * node for its frame calls.
 */
#include "game/core/settings/device_manager.h"

#include "engine/input/screen.h"
#include "engine/scene/phase.h"

DEFINE_TYPE(DeviceManager) {
    FIELD(DeviceInches).RunTime();
    FIELD(IsTablet).RunTime();
}

DEFINE_TYPE(DeviceManagerUpdate) {}

ON_PHASE(Launch, -1) { DeviceManager::FirstInitialize(); }

void DeviceManager::FirstInitialize() {
    DeviceManager& device = *Instance();
    device.GetInches();
    device.GetRatio();
    // Needs the inches and the ratio from the two calls above; before them both are 0 and no
    // device would pass as a tablet.
    device.GetIfTablet();
    device.GetDeviceModel();
    InstantiateUpdater();
    SetMaxFramerate();
}

void DeviceManager::SetMaxFramerate(int32_t frameRate) { Time::SetFrameRateCap(frameRate); }

void DeviceManager::GetInches() { DeviceInches = Screen::Size().Length() / Screen::Dpi(); }

void DeviceManager::GetRatio() {
    const int32_t wholeRatio =
        std::max(Screen::Width(), Screen::Height()) / std::min(Screen::Width(), Screen::Height());
    DeviceAspectRatio = static_cast<float>(wholeRatio);
}

void DeviceManager::GetIfTablet() {
    constexpr float LargestPhoneInches = 6.5f;
    constexpr float PhoneRatio = 2;
    // 2048 by 1536 at 264 dpi has a diagonal of 2560 pixels, or 9.7 inches, and a ratio cut to 1:
    // a tablet. 2400 by 1080 at 400 dpi gives 6.58 inches but a ratio of 2: a phone.
    IsTablet = DeviceInches > LargestPhoneInches && DeviceAspectRatio < PhoneRatio;
    Log::Info("Device is tablet: {}", IsTablet ? "True" : "False");
}

void DeviceManager::GetDeviceModel() {
    DeviceModel = platform::Device::Model();
    Log::Info("Device Model: {}", DeviceModel);
}

void DeviceManager::InstantiateUpdater() {
    const Ref<SceneNode> updater = SceneNode::Create("Device Manager Updater");
    updater->KeepAcrossScenes();
    updater->Add<DeviceManagerUpdate>();
}

void DeviceManager::CheckOrientation() {
    using enum platform::Device::Orientation;
    const auto orientation = platform::Device::CurrentOrientation();
    // Other orientations leave the last landscape side in place, so left, portrait, left raises
    // nothing, while left, portrait, right raises one event. The new side is stored before the
    // event, so listeners can read it.
    if (orientation != LandscapeLeft && orientation != LandscapeRight) return;
    if (std::exchange(DeviceOrientate, orientation) != orientation) DeviceOrientationChanged.Raise();
}
