#pragma once

#include <cstdint>

namespace server {

class Database;

/// Creates the tables that are missing and returns the time at which the database was first made.
int64_t PrepareSchema(Database& database, int64_t now);

}  // namespace server
