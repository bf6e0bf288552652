#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// Logs an error that a callback threw and tells the fault handler; the frame goes on.
void ReportFault(std::string_view where, const std::exception& error);
/// Installs this run's crash service.
void SetFaultHandler(std::function<void(std::string_view where, const std::exception& error)> handler);

/// Runs game code from the engine: whatever it throws is reported and goes no further.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(where, error);
    }
}
