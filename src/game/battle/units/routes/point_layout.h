#pragma once

#include <vector>

#include "engine/scene/scene_node.h"

/// Lays out the points of route areas and standing areas, as offsets from their node.
namespace PointLayout {

void AddRing(std::vector<Vec3>& offsets, int32_t count, float radius);
/// Sets the node on whatever lies below the point `fromAbove` metres over it; with nothing there it stays.
void DropNode(SceneNode& node, float fromAbove);
void DropOffsets(std::vector<Vec3>& offsets, Vec3 origin);
bool IsOnMesh(Vec3 point);

}  // namespace PointLayout
