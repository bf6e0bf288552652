#pragma once

#include <cstdint>

namespace server {

class Database;

/// What a kept analysis record or realtime event costs beside its body, so that empty ones count against their
/// sender's share too.
constexpr int64_t ReportOverheadBytes = 64;

/// Creates the tables that are missing and returns the time at which the database was first made.
int64_t PrepareSchema(Database& database, int64_t now);

}  // namespace server
