#pragma once

#include "engine/base/rotation.h"
#include "engine/ui/paint/box_shape.h"
#include "engine/ui/paint/half_space.h"
#include "engine/ui/paint/tint.h"
#include "engine/ui/paint/ui_mesh.h"
#include "engine/ui/text/glyph_atlas.h"

/// What a shape is filled with.
struct Brush {
    Color color;
    /// The rectangle that the shade and the shine run across.
    Rect area = {};
    Color shade = Color::White;
    bool shadeSideways = false;
    /// From 0 to 1, which both lie outside the area.
    float shineLocation = 0;
    Picture* picture = nullptr;
};

/// A glyph, with sizes in canvas units.
struct GlyphStyle {
    FontStyle font;
    uint32_t glyph;
    float size;
    float outline = 0;
};

/// Turns shapes in a node's space into smooth-edged, clipped triangles.
class Painter {
public:
    /// The node that is painted.
    struct Surface {
        Affine toWorld;
        std::span<const HalfSpace> clip;
        Tint tint;
        /// The canvas's pixels to a unit; nothing for one that stands in the scene.
        std::optional<float> screenScale;
    };
    /// An outline at some depth inside a box, and the opacity there.
    struct Contour {
        float inset;
        float opacity;
    };

    Painter(UiMesh& mesh, GlyphAtlas& atlas) : mesh(mesh), atlas(atlas) {}

    void Begin(const Surface& next);
    /// Until the next Begin, paints only inside these regions of the node's space.
    void LimitTo(std::vector<ConvexRegion> regions) { limits = std::move(regions); }

    /// The width of a pixel, in units.
    float Pixel() const { return 1 / pixelsPerUnit; }
    /// Moves the edges onto whole pixels, when the node is at rest.
    Rect Snap(Rect area) const { return {Snap(area.min), Snap(area.max)}; }

    /// Blends from each contour to the next, outermost first, and fills the last unless it is clear.
    void Box(const BoxShape& shape, const Brush& brush, std::initializer_list<Contour> contours);
    /// Shows the part `source` of the brush's picture, given in fractions with y up.
    void Quad(Rect area, Rect source, const Brush& brush);
    void Glyph(const GlyphStyle& style, Vec2 pen, const Brush& brush);

private:
    Vec2 Snap(Vec2 point) const;
    int CornerSteps(const BoxShape& shape, float outermostInset) const;
    UiVertex Corner(Vec2 point, const Brush& brush, float opacity) const;
    void Emit(std::span<const UiVertex> polygon, Picture* picture);
    void Clip(std::span<const HalfSpace> region);

    UiMesh& mesh;
    GlyphAtlas& atlas;
    Surface surface;
    std::vector<ConvexRegion> limits;
    float pixelsPerUnit = 1;
    bool atRest = false;
    std::vector<UiVertex> corners;
    std::vector<UiVertex> clipped;
};
