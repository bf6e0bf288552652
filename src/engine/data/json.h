#pragma once

#include "engine/data/value.h"

/// Strict JSON. Throws ContentError on anything else, and on runaway nesting.
Value ReadJson(std::string_view text);
/// Compact, with members in order; bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Value& value);
