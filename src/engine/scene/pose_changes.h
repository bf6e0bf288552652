#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/object.h"

class SceneNode;

/// Grows whenever a world pose that has been read may have changed, so that a cache of many can skip its check.
uint64_t PoseChanges();

/// Hands over the watched nodes listed since the last call, some more than once, and clears the list. Every watched
/// node whose world pose may have changed since its last reading is among them.
void TakeWatchedMoves(std::vector<Ref<SceneNode>>& into);
