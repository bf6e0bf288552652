#pragma once

#include "engine/data/shape_of.h"

/// The JSON that the backend speaks, over field tables: exact names in order, enumerations as numbers, and an empty
/// optional as null.
namespace BackendJson {
Value Write(Place place);
/// Names match in any case, unknown members are ignored and absent ones keep their values. Throws ContentError on a
/// value that does not fit, and on a required record that is absent or null.
void Read(Place place, const Value& json);

template <class T>
Value From(const T& record) {
    return Write(PlaceOf(const_cast<T&>(record)));
}
}  // namespace BackendJson
