#pragma once

#include "engine/data/type.h"

/// A colour written as "#rrggbb" or by its name in the models' palette.
struct PaletteColor {
    Color value;

    void Read(const Value& written);
    Value Write() const { return value.ToText(); }
};

/// A line on the ground, rounded through its points.
class GroundLine {
public:
    /// Positive to its right, negative to its left.
    float SignedDistance(Vec2 point) const;
    /// The point this far along it, and the way that it runs there; empty beyond its end.
    std::optional<std::pair<Vec2, Vec2>> Along(float distance) const;
    bool IsEmpty() const { return points.empty(); }

    void Read(const Value& written);
    Value Write() const { return source; }

private:
    Value source;
    std::vector<Vec2> points;
};

/// Furrows across a rectangle.
struct GroundStripes {
    DECLARE_RECORD(GroundStripes);

    float width = 1;
    PaletteColor color;
};

/// A disc, rectangle, line or mottle that shapes or paints the ground; docs/content/places.md explains the fields.
struct GroundFeature {
    DECLARE_RECORD(GroundFeature);

    /// From its edge; negative inside.
    float DistanceTo(Vec2 point) const;
    /// A point in the rectangle's own space.
    Vec2 Inside(Vec2 point) const;
    float Reshape(Vec2 point, float height) const;

    Vec2 at;
    float radius = 0;
    std::optional<Vec2> size;
    float turn = 0;
    GroundLine points;
    float mottle = 0;
    float share = 0.5f;

    std::optional<float> level;
    float raise = 0;
    float blend = 6;

    std::optional<PaletteColor> color;
    std::optional<PaletteColor> ruts;
    std::optional<GroundStripes> stripes;
};
