#pragma once

#include <exception>
#include <string_view>

/// Faults with what led up to them, in logs/crashes.jsonl; whatever a callback throws is recorded unasked.
namespace platform::CrashReports {
enum class CrashKind { AccessViolation, FatalError, Abort, PureVirtualFunction, RuntimeAbort };

/// A fault that the game survived.
void Record(std::string_view message);
inline void Record(const std::exception& error) { Record(error.what()); }

/// These go with every later report; only the latest lines are kept.
void Log(std::string_view line);
void SetKey(std::string_view key, std::string_view value);
void SetUserId(std::string_view id);
/// Also tells the game's log of each report.
void SetVerbose(bool verbose);

/// Ends the process on purpose, after recording that.
[[noreturn]] void ForceCrash(CrashKind kind);
}  // namespace platform::CrashReports
