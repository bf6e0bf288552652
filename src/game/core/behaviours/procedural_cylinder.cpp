/*
 * Lays out rings of vertices from the bottom up, then joins them by index into sides and two end
 * caps. Rebuild runs these steps on a fresh mesh, hands it to the renderer and reshapes the
 * collider if the node has one. The steps share modelMesh and the segment counts.
 */
#include "game/core/behaviours/procedural_cylinder.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

DEFINE_TYPE(ProceduralCylinder) {
    type.Needs<MeshRenderer>();
    FIELD(radialSegments);
    FIELD(heightSegments);
    FIELD(radius);
    FIELD(length);
    OPERATION(Rebuild);
    OPERATION(AssignDefaultShader);
}

void ProceduralCylinder::Rebuild() {
    // The raised counts are written back to the fields, so the later steps all see the same
    // values.
    radialSegments = std::max(radialSegments, MIN_RADIAL_SEGMENTS);
    heightSegments = std::max(heightSegments, MIN_HEIGHT_SEGMENTS);
    modelMesh = std::make_shared<Mesh>();
    modelMesh->name = "ProceduralCylinderMesh";
    AddVertices();
    AddCap(false);
    AddSides();
    AddCap(true);
    modelMesh->RecalculateNormals();
    Get<MeshRenderer>()->SetMesh(modelMesh);
    SetColliderMesh();
}

void ProceduralCylinder::AssignDefaultShader() { Get<MeshRenderer>()->SetMaterial(std::make_shared<Material>()); }

void ProceduralCylinder::SetColliderMesh() {
    if (const Ref<MeshCollider> collider = Get<MeshCollider>()) collider->Reshape();
}

void ProceduralCylinder::AddVertices() {
    for (int32_t row = 0; row <= heightSegments; ++row) {
        const float height = length / static_cast<float>(heightSegments) * static_cast<float>(row);
        // The last column wraps to angle 0 and repeats the first, which closes the seam. With 8 by
        // 2 segments that makes 9 * 3 = 27 vertices.
        for (int32_t column = 0; column <= radialSegments; ++column) {
            const float angle =
                2 * Pi / static_cast<float>(radialSegments) * static_cast<float>(column % radialSegments);
            modelMesh->positions.push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
        }
    }
}

void ProceduralCylinder::AddSides() {
    std::vector<int32_t>& indices = modelMesh->indices;
    for (int32_t row = 1; row <= heightSegments; ++row) {
        for (int32_t column = 0; column < radialSegments; ++column) {
            // With 8 segments, row 1 and column 0 give upper 9 and lower 0, so the triangles are
            // 9, 10, 0 and 0, 10, 1.
            const int32_t upper = column + row * NumVertexColumns();
            const int32_t lower = upper - NumVertexColumns();
            indices.insert(indices.end(), {upper, upper + 1, lower, lower, upper + 1, lower + 1});
        }
    }
}

/// A zig-zag strip across the ring, which closes in from both ends in turn.
void ProceduralCylinder::AddCap(bool isTop) {
    const int32_t ring = isTop ? heightSegments * NumVertexColumns() : 0;
    int32_t back = ring + radialSegments - 1;
    int32_t front = ring;
    for (int32_t triangle = 0; triangle < radialSegments - 2; ++triangle) {
        // With 8 segments the bottom cap is 7 0 1, 7 1 2, 6 7 2, 6 2 3, 5 6 3, 5 3 4, without a
        // centre vertex.
        const bool advancesFront = triangle == 0 || triangle % 2 == 1;
        auto corners = advancesFront ? std::array{back, front, front + 1} : std::array{back - 1, back, front};
        // The reversed order makes the top face the opposite way to the bottom.
        if (isTop) std::ranges::reverse(corners);
        modelMesh->indices.insert(modelMesh->indices.end(), corners.begin(), corners.end());
        advancesFront ? ++front : --back;
    }
}
