#pragma once

#include "game/core/singleton.h"
#include "platform/services/device.h"

/// Measures the screen once at launch, sets the frame-rate cap and watches the device turn.
class DeviceManager : public ScriptableSingleton<DeviceManager> {
    DECLARE_TYPE(DeviceManager, ScriptableSingleton<DeviceManager>);

public:
    static constexpr int32_t FrameRateStep = 30;

    static void FirstInitialize();
    static void SetMaxFramerate(int32_t frameRate = FrameRateStep);
    void CheckOrientation();

    /// The device turned from one landscape side to the other.
    Event<> DeviceOrientationChanged;
    /// The last landscape orientation seen.
    platform::Device::Orientation DeviceOrientate{};
    std::string DeviceModel;
    /// The long side over the short one, cut to a whole number.
    float DeviceAspectRatio = 0;
    float DeviceInches = 0;
    bool IsTablet = false;
    bool HasNotch = false;

private:
    void GetInches();
    void GetRatio();
    void GetIfTablet();
    void GetDeviceModel();
    static void InstantiateUpdater();
};

/// Gives the device manager a turn in every frame.
class DeviceManagerUpdate : public Component {
    DECLARE_TYPE(DeviceManagerUpdate, Component);

    void OnCreate() override { cachedInstance = DeviceManager::Instance(); }
    void OnFrame() override { cachedInstance->CheckOrientation(); }

    Ref<DeviceManager> cachedInstance;
};
