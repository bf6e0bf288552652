#pragma once

/// The log's file, as opened by `Log::WriteToFile`.
namespace Log {
/// Puts every line written so far into the file. It also happens by itself every second, at exit, and before a
/// crash or a signal ends the process.
void Flush();
}  // namespace Log
