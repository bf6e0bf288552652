/*
 * Logs exceptions that game callbacks throw and passes them to this run's fault handler, if one is
 * set.
 */
#include "engine/scene/fault.h"

#include "engine/scene/component.h"

static PerRun<std::function<void(std::string_view, const std::exception&)>> faultHandler;

void ReportFault(std::string_view where, const std::exception& error) {
    Log::Error("Exception in {}: {}", where, error.what());
    if (*faultHandler) (*faultHandler)(where, error);
}

void ReportFault(Owner owner, std::string_view activity, const std::exception& error) {
    // A component's fault names the activity, type and node path; another object's has no path,
    // and an owner that is gone leaves the activity alone.
    std::string where(activity);
    if (owner) where += " of " + owner->GetType().name;
    if (const Ref<Component> component = owner.As<Component>()) where += " on " + component->Node()->Path();
    ReportFault(where, error);
}

void SetFaultHandler(std::function<void(std::string_view, const std::exception&)> handler) {
    faultHandler = std::move(handler);
}
