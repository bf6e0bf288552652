#pragma once

#include <memory>
#include <span>

#include "engine/base/bounds.h"
#include "engine/data/asset.h"

namespace gl {
class VertexBuffer;
}

/// How the surface looks at a vertex.
struct Finish {
    Color color;
    float gloss = 0;
    /// 1 ignores the light.
    float glow = 0;
    /// The moving piece of its model.
    uint8_t piece = 0;
};

/// Triangles that code can read and build; their fronts wind clockwise.
class Mesh : public Asset {
    DECLARE_TYPE(Mesh, Asset);

public:
    std::string name;
    std::vector<Vec3> positions;
    /// Three for each triangle.
    std::vector<int32_t> indices;
    /// These two are empty, or have an entry for each position.
    std::vector<Vec3> normals;
    std::vector<Finish> finishes;

    int32_t TriangleCount() const { return Count(indices) / 3; }
    const Bounds& LocalBounds() const;

    /// Adds a flat, convex face with vertices of its own; one without area adds nothing.
    void AddFace(std::span<const Vec3> corners, const Finish& finish);
    /// Adds a copy of a mesh that has normals and finishes, all as one piece.
    void Append(const Mesh& other, const Affine& placement, float shade = 1);
    void RecalculateNormals();
    /// To be called after writing the lists of a mesh that is already in use.
    void MarkChanged();

    /// Uploads it on first use; only while drawing.
    const gl::VertexBuffer& Buffer() const;
    /// Tells its uploads apart, each from every other mesh's; only while drawing.
    uint64_t UploadNumber() const;

private:
    void OnLoaded() override;

    mutable Bounds bounds;
    mutable std::shared_ptr<gl::VertexBuffer> buffer;
    mutable uint64_t uploadNumber = 0;
};
