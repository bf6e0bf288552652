#pragma once

#include <cstdint>

/// Grows whenever a world pose that has been read may have changed, so that a cache of many can skip its check.
uint64_t PoseChanges();
