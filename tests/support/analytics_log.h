#pragma once

#include "engine/data/value.h"

/// The records of one of the bounded logs of analytics, in order; members read back sorted by name.
std::vector<Value> AnalyticsSink(const std::string& name);
/// Those whose member `key` reads `name`.
std::vector<Value> AnalyticsNamed(const std::string& sink, std::string_view key, std::string_view name);
