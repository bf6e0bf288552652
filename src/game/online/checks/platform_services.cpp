/*
 * Checks the dependencies of the platform services, loads the remote configuration and raises test
 * exceptions for the crash reports. The components work independently, each from its own start or
 * frame method. Within RemoteSettingsManager the steps are chained by callbacks: defaults, fetch,
 * then activation.
 */
#include "game/online/checks/platform_services.h"

#include "platform/services/app_services.h"
#include "platform/services/crash_reports.h"

namespace PlatformServices {
namespace {

namespace Dependencies = platform::Dependencies;
namespace Remote = platform::RemoteConfiguration;

std::string Unresolved(Dependencies::Status status) {
    return "Could not resolve the dependencies of the platform services: " + NameOf(status);
}

const char* FetchEndText(platform::Outcome outcome) {
    if (outcome == platform::Outcome::Cancel) return "Fetch canceled.";
    return outcome == platform::Outcome::Fail ? "Fetch encountered an error." : "Fetch completed successfully!";
}

void FetchComplete(platform::Outcome outcome) {
    Log::Info(FetchEndText(outcome));
    // The outcome above only chooses a log line; whether the values are activated depends on the
    // status of the last fetch.
    const Remote::FetchInfo& fetch = Remote::LastFetch();
    if (fetch.status == Remote::FetchStatus::Success) {
        Remote::Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).", fetch.time.ToText());
    } else if (fetch.status == Remote::FetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (fetch.reason == Remote::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", fetch.throttledUntil.ToText());
    } else if (fetch.reason == Remote::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void ThrowExceptionEvery60Updates(int32_t& updatesBeforeException) {
    constexpr int32_t QuietUpdates = 60;
    // From a counter of 0 the first update throws and sets it to 60; the next 60 updates count it
    // down to 0 in silence, and the one after them throws again.
    if (updatesBeforeException-- > 0) return;
    // Must come before the throw, which leaves the function: otherwise the counter would stay
    // below zero and each later update would throw.
    updatesBeforeException = QuietUpdates;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace

DEFINE_TYPE(PlatformServicesManager) {}

void PlatformServicesManager::OnCreate() {
    Dependencies::Check(this, [](Dependencies::Status status) {
        IsReady = status == Dependencies::Status::Available;
        if (!*IsReady) Log::Error(Unresolved(status));
    });
}

DEFINE_TYPE(RemoteSettingsManager) {}

void RemoteSettingsManager::SetDefaults() {
    // The fetch starts from the callback of the defaults, so they are in place before fetched
    // values can be activated.
    Remote::SetDefaults({{"test_param", "default local string"}}, this, [this] { FetchDataAsync(); });
}

void RemoteSettingsManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    // FetchComplete is a free function that touches no component, so it can be owned by the whole
    // run.
    Remote::Fetch(WholeRun(), &FetchComplete);
}

DEFINE_TYPE(CrashReportingManager) { FIELD(testCrash); }

void CrashReportingManager::OnStart() {
    platform::CrashReports::SetVerbose(true);
    Dependencies::Check(this, [this](Dependencies::Status status) {
        if (status != Dependencies::Status::Available) return Log(Unresolved(status));
        // Set only after the dependencies are found available; until then OnFrame does nothing,
        // even with testCrash on.
        isTestRunning = testCrash;
    });
}

void CrashReportingManager::OnFrame() {
    if (isTestRunning) ThrowExceptionEvery60Updates(updatesBeforeException);
}

DEFINE_TYPE(CrashTester) {}

void CrashTester::OnFrame() { ThrowExceptionEvery60Updates(updatesBeforeException); }

}  // namespace PlatformServices
