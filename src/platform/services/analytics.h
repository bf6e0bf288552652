#pragma once

#include "engine/data/value.h"

namespace platform {

/// Named texts and numbers, in order: `{{"level", 3}, {"name", "MBridge"}}`.
using EventParameters = std::vector<Value::Member>;

/// What players do, in logs/analytics.jsonl.
namespace ProductAnalytics {
void LogEvent(std::string_view name, EventParameters parameters = {});
void SetUserId(std::string_view id);
void SetCollectionEnabled(bool enabled);
}  // namespace ProductAnalytics

/// The events by which advertising is judged, in logs/attribution.jsonl.
namespace Attribution {
bool IsEnabled();
void TrackEvent(std::string_view token, EventParameters callback = {}, EventParameters partner = {});
/// Goes with every later event.
void SetSessionParameter(std::string_view key, std::string_view value);
}  // namespace Attribution

}  // namespace platform
