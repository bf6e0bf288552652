#pragma once

#include "engine/data/type.h"

/// Records as the save files and the cloud copy hold them, by their field tables.
///
/// A record of a derived type names it in "$type", and one that occurs twice is written once, as "$id" and "$ref".
namespace SaveJson {

/// A byte-order mark, then compact JSON.
std::string Write(Reflection record);
/// Overwrites the fields that the text has; false when it holds null. Throws when the text is unreadable.
bool Read(std::string_view text, Reflection record);

// What writer and reader agree on.

inline constexpr std::string_view TypeKey = "$type", ContentKey = "$content", IdKey = "$id", RefKey = "$ref";
/// The types of a boxed value.
inline constexpr std::string_view BoxedInteger = "Int", BoxedFloat = "Float", BoxedText = "String";
bool IsSaved(const Field& field);
/// The member names of a vector, one letter each; empty for any other place.
std::string_view AxesOf(Place place);

}  // namespace SaveJson
