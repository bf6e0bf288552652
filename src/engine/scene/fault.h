#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/data/object.h"

/// Logs an error that a callback threw and tells the fault handler; the frame goes on.
void ReportFault(std::string_view where, const std::exception& error);
void ReportFault(Owner owner, std::string_view activity, const std::exception& error);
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

/// The same for a callback that belongs to an object; the report names the owner's type and what it was doing.
template <class Callback>
void Guarded(Owner owner, std::string_view activity, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(owner, activity, error);
    }
}
