#pragma once

#include "engine/data/value.h"

/// The text of the save files' dialect: JSON with more escapes, in pure ASCII, with numbers that keep their kind.
namespace SaveJsonText {

/// Deeper text is unreadable, so that no file can exhaust the stack.
inline constexpr int32_t MaxDepth = 64;
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text);
std::string Print(const Value& value);
/// Skips a leading byte-order mark. Throws when the text is anything but one value.
Value Parse(std::string_view text);

}  // namespace SaveJsonText
