/*
 * Declares a component that builds its cylinder when created; later changes to its size or segment
 * counts show only after another Rebuild.
 */
#pragma once

#include "engine/scene/component.h"

class Mesh;

/// Gives its node's renderer and mesh collider a cylinder that stands on the node's origin.
class ProceduralCylinder : public Component {
    DECLARE_TYPE(ProceduralCylinder, Component);

public:
    static constexpr int32_t DEFAULT_RADIAL_SEGMENTS = 8;
    static constexpr int32_t DEFAULT_HEIGHT_SEGMENTS = 2;
    static constexpr int32_t MIN_RADIAL_SEGMENTS = 3;
    static constexpr int32_t MIN_HEIGHT_SEGMENTS = 1;
    static constexpr float DEFAULT_RADIUS = 0.5f;
    static constexpr float DEFAULT_HEIGHT = 1;

    void Rebuild();
    /// Paints it plain white.
    void AssignDefaultShader();

    // Each Rebuild puts a new mesh here, so a pointer copied earlier still refers to the old
    // shape.
    std::shared_ptr<Mesh> modelMesh;

private:
    void OnCreate() override { Rebuild(); }
    void SetColliderMesh();
    void AddVertices();
    void AddSides();
    void AddCap(bool isTop);
    // One more than the segments, because the seam's vertices are stored twice in each ring.
    int32_t NumVertexColumns() const { return radialSegments + 1; }

    int32_t radialSegments = DEFAULT_RADIAL_SEGMENTS;
    int32_t heightSegments = DEFAULT_HEIGHT_SEGMENTS;
    float radius = DEFAULT_RADIUS;
    float length = DEFAULT_HEIGHT;
};
