#pragma once

#include "engine/base/date_time.h"
#include "engine/data/object.h"

namespace Utilities {

/// A point in time as saved records keep it: a file-time count, which no time zone changes.
struct JsonDateTime {
    DECLARE_RECORD(JsonDateTime);

    JsonDateTime() = default;
    /// A time of unspecified kind counts as universal; one before 1601 throws.
    JsonDateTime(DateTime time);
    operator DateTime() const { return DateTime::FromFileTimeUtc(value); }

    int64_t value = 0;
};

}  // namespace Utilities
