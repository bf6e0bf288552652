/*
 * Appends a report to the crash log for handled, uncaught and deliberately forced failures. The
 * setters and Log build up a shared per-run context, and Write copies that context into the report
 * as it stands, so anything set afterwards is absent from it. Uncaught exceptions arrive through
 * the fault handler that the platform phase installs.
 */
#include "platform/services/crash_reports.h"

#include <csignal>

#include "engine/base/log.h"
#include "engine/base/log_file.h"
#include "engine/base/per_run.h"
#include "engine/base/version.h"
#include "engine/data/enumeration.h"
#include "engine/scene/fault.h"
#include "engine/scene/phase.h"
#include "platform/storage/event_log.h"

namespace platform::CrashReports {
namespace {

constexpr size_t LinesKept = 20;

/// What goes with each report.
struct Context {
    std::string userId;
    Value keys = Value::Map();
    std::vector<Value> lines;
    bool verbose = false;
};

PerRun<Context> context;

void Write(std::string_view kind, std::string_view message) {
    // The leading colons reach the engine's log; a plain Log here would mean this namespace's own
    // function.
    if (context->verbose) ::Log::Info("Crash report written: {}", kind);
    AppendToEventLog("crashes", {{"kind", kind},
                                 {"message", message},
                                 {"version", ProgramVersion()},
                                 {"userId", context->userId},
                                 {"keys", context->keys},
                                 {"log", Value::List(context->lines)}});
}

ON_PHASE(Platform) {
    SetFaultHandler([](std::string_view where, const std::exception& error) {
        Write("uncaught", fmt::format("{}: {}", where, error.what()));
    });
}

}  // namespace

void Record(std::string_view message) { Write("handled", message); }

void Log(std::string_view line) {
    context->lines.emplace_back(line);
    // The 21st line pushes out the first, so a report holds the latest 20, oldest first.
    if (context->lines.size() > LinesKept) context->lines.erase(context->lines.begin());
}

void SetKey(std::string_view key, std::string_view value) { context->keys.Set(key, value); }

void SetUserId(std::string_view id) { context->userId = id; }

void SetVerbose(bool verbose) { context->verbose = verbose; }

void ForceCrash(CrashKind kind) {
    // The report has to be written before the switch, since no path through it returns to the
    // caller.
    Write("forced", NameOf(kind));
    // A fatal error ends the process with no exit step and no signal.
    ::Log::Flush();
    switch (kind) {
        case CrashKind::AccessViolation: std::raise(SIGSEGV); break;
        case CrashKind::FatalError: std::_Exit(EXIT_FAILURE);
        case CrashKind::PureVirtualFunction:
        case CrashKind::RuntimeAbort: std::terminate();
        case CrashKind::Abort: break;
    }
    // Reached by Abort, and by an access violation if a signal handler returns.
    std::abort();
}

}  // namespace platform::CrashReports
