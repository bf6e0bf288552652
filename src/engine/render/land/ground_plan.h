#pragma once

#include "engine/data/asset.h"
#include "engine/render/land/ground_feature.h"
#include "engine/render/land/ground_grid.h"

/// One layer of noise.
struct GroundBumps {
    DECLARE_RECORD(GroundBumps);

    float height = 0;
    float size = 20;
};

/// Hills that rise with the distance from the centre.
struct GroundSkyline {
    DECLARE_RECORD(GroundSkyline);

    float from = 120;
    float to = 560;
    float height = 0;
    float size = 200;
};

/// Sinks the ground to the left of a line.
struct GroundShore {
    DECLARE_RECORD(GroundShore);

    GroundLine points;
    float width = 25;
    float depth = 3;
};

/// Paints what lies between two heights.
struct GroundBand {
    DECLARE_RECORD(GroundBand);

    float above = -1e6f;
    float below = 1e6f;
    PaletteColor color;
};

/// Far fields.
struct GroundPatchwork {
    DECLARE_RECORD(GroundPatchwork);

    float size = 54;
    std::vector<PaletteColor> colors;
};

/// The lie and colours of a place's ground; docs/content/places.md explains the fields.
class GroundPlan : public Asset {
    DECLARE_TYPE(GroundPlan, Asset);

public:
    const GroundGrid& Grid() const;
    bool IsOnRoad(Vec2 point) const;

    float size = 144;
    Vec2 center;
    int32_t solidRings = 1;
    PaletteColor color;
    std::vector<GroundBumps> bumps;
    GroundSkyline skyline;
    GroundShore shore;
    std::vector<GroundBand> bands;
    GroundPatchwork patchwork;
    std::vector<GroundFeature> features;

private:
    float PlannedHeight(Vec2 point) const;

    mutable std::shared_ptr<const GroundGrid> grid;
};
