#pragma once

#include <vector>

#include "engine/base/rotation.h"

struct ModelShape;

/// A convex polygon whose front winds clockwise.
using Face = std::vector<Vec3>;

/// The surface of a solid shape about its own centre; empty for a model or a group.
std::vector<Face> FacesOf(const ModelShape& shape);
/// A ball of flat faces; `sides` go round its y axis.
std::vector<Face> SphereFaces(Vec3 radii, int32_t sides);
/// Moves faces, keeping their fronts outside even when the transform mirrors them.
void Transform(std::vector<Face>& faces, const Affine& transform);
