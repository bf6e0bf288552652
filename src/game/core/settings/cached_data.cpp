/*
 * Registers the cache's type with no fields, so reflection lists none of its content.
 */
#include "game/core/settings/cached_data.h"

DEFINE_TYPE(CachedDataManager) {}
