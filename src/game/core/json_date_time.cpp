/*
 * Turns a time into a file-time count, settling its kind before any conversion.
 */
#include "game/core/json_date_time.h"

#include "engine/data/type.h"

namespace Utilities {

DEFINE_TYPE(JsonDateTime) { FIELD(value); }

JsonDateTime::JsonDateTime(DateTime time) {
    if (time.kind == DateTime::Kind::Unspecified) time.kind = DateTime::Kind::Utc;
    // Compared in universal time; the first moment of 1601 itself passes and is stored as 0.
    if (time.ToUtc() < DateTime::FromFileTimeUtc(0)) throw std::out_of_range("a time before 1601 cannot be saved");
    value = time.ToFileTimeUtc();
}

}  // namespace Utilities
