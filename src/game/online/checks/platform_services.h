#pragma once

#include "game/core/logged_behaviour.h"

namespace PlatformServices {

/// Has the platform's services check what they need on the device.
class PlatformServicesManager : public Component {
    DECLARE_TYPE(PlatformServicesManager, Component);

public:
    static inline PerRun<bool> IsReady;

private:
    void OnCreate() override;
};

/// Sets the remote configuration's defaults, then fetches and activates its values.
class RemoteSettingsManager : public Component {
    DECLARE_TYPE(RemoteSettingsManager, Component);

    void OnCreate() override { SetDefaults(); }
    void SetDefaults();
    void FetchDataAsync();
};

/// Starts crash reporting, and can test it.
class CrashReportingManager : public LoggedBehaviour {
    DECLARE_TYPE(CrashReportingManager, LoggedBehaviour);

    void OnStart() override;
    void OnFrame() override;

    bool testCrash = false;
    bool isTestRunning = false;
    int32_t updatesBeforeException = 0;
};

/// Keeps raising test exceptions, to see them arrive in the crash reports.
class CrashTester : public Component {
    DECLARE_TYPE(CrashTester, Component);

    void OnFrame() override;

    int32_t updatesBeforeException = 0;
};

}  // namespace PlatformServices
