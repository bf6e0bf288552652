#pragma once

#include <string>
#include <vector>

#include "engine/data/value.h"

namespace platform {

/// Appends a record, with the time, as one line of JSON to logs/NAME.jsonl; a full file replaces the one before it.
void AppendToEventLog(const std::string& name, std::vector<Value::Member> record);

}  // namespace platform
