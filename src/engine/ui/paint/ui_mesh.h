#pragma once

#include "engine/base/color.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <span>
#include <vector>

class Picture;

/// A corner of an interface triangle.
struct UiVertex {
    /// A shine at or beyond this distance from the bright band adds nothing.
    static constexpr float NoShine = 1;

    Vec3 position;
    Vec2 uv;
    Color color;
    float shine = NoShine;
};

/// Triangles in painting order, in runs that each take one draw call.
struct UiMesh {
    /// A run of indices that share a picture; shapes and text have none, and share the glyph atlas.
    struct Batch {
        Picture* picture = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    void AddConvex(std::span<const UiVertex> corners, Picture* picture);
    void Clear();
};
