#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/effects/emitter.h"

constexpr Vec3 ToVector(Color color) { return {color.r, color.g, color.b}; }
std::array<uint8_t, 4> ToBytes(Color color);

/// How one copy of a mesh is coloured.
struct Paint {
    Color tint;
    Vec3 emission = Vec3::Zero;
    bool flat = false;
    bool unlit = false;
    Blend blend = Blend::Opaque;
};

/// A range of a mesh's indices, placed in the world piece by piece.
struct MeshDraw {
    const Mesh* mesh;
    int32_t firstIndex;
    int32_t indexCount;
    std::vector<Affine> pieces;
    Bounds bounds;

    /// The whole of a mesh, as one rigid piece.
    static MeshDraw Of(const Mesh& mesh, const Affine& placement);
};

struct Sprite {
    SpriteShape shape;
    Color color;
    float glow;
};

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// The part of the world in which the sun casts shadows.
struct ShadowRegion {
    Vec3 toSun = Vec3::Up;
    Vec3 center;
    /// 0 for no shadows.
    float reach = 0;
    /// 1 spreads the shadow map evenly; less gives the centre more of it.
    float evenness = 1;
};

/// Collects what one view shows: culled, and with the copies of a mesh gathered into one batch.
class DrawList {
public:
    using Row = std::array<float, 4>;

    struct Batch {
        const Mesh* mesh;
        int32_t firstIndex;
        int32_t indexCount;
        /// Rows for each copy: two of paint, then three for each piece.
        int32_t stride;
        Blend blend;
        bool unlit;
        float distance;
        std::vector<Row> rows;
        /// Of each copy, from the eye.
        std::vector<float> distances;
    };
    struct SpriteVertex {
        Vec3 position;
        Vec3 placeAndGlow;
        std::array<uint8_t, 4> color;
    };
    struct Quad {
        float depth;
        std::array<SpriteVertex, 4> corners;
    };

    explicit DrawList(const CameraView& view, const ShadowRegion& shadowRegion = {})
        : view(view), shadowRegion(shadowRegion) {}

    /// Asks every running drawable on the view's layers.
    void AddWorld();

    /// A lasting shadow is cast by what stays where it is, such as scenery, and is kept from frame to frame.
    void AddMesh(const MeshDraw& draw, const Paint& paint, bool castsShadow, bool lastingShadow = false);
    void AddOutline(const MeshDraw& draw, Color color, float width);
    void AddWater(const MeshDraw& draw, float waveHeight);
    /// `right` and `up` lead from the centre to the edges.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up);
    void AddBillboard(const Sprite& sprite, Vec3 center, float size, float degrees);
    void AddStreak(const Sprite& sprite, Vec3 tail, Vec3 head, float width);
    void AddRibbon(std::span<const RibbonPoint> points, float glow);

    /// Solids from near to far, so that hidden pixels are skipped; what blends from far to near. The copies within a
    /// batch are ordered the same way.
    void Sort();

    const CameraView view;
    const ShadowRegion shadowRegion;
    std::vector<Batch> solids, blended, shadows, lastingShadows, outlines, water;
    std::vector<Quad> quads;

private:
    void AddTo(std::vector<Batch>& batches, const MeshDraw& draw, const Paint& paint) const;
    bool ShadowIsSeen(const Bounds& bounds) const;
    Vec3 Across(Vec3 position, Vec3 direction) const;
    void AddQuad(const std::array<SpriteVertex, 4>& corners);
};
