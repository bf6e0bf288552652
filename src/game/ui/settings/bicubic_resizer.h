#pragma once

#include <vector>

#include "engine/base/color.h"

/// Resamples pictures with a cubic B-spline.
namespace UI::BicubicResizer {

/// Pixels, row after row.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Color> pixels;
};

float BSpline(float x);
/// The result is opaque. At the left and right edges, neighbours come from the adjacent rows.
Bitmap Resize(const Bitmap& source, int32_t width, int32_t high);

}  // namespace UI::BicubicResizer
