/*
 * Computes each output pixel by mapping its place back into the source and blending the 4 by 4
 * pixels around it. Resize walks the output row by row, SourcePlace finds the position and Sample
 * sums the weighted neighbours.
 */
#include "game/ui/settings/bicubic_resizer.h"

#include "engine/base/maths.h"
#include "engine/base/vector.h"

namespace UI::BicubicResizer {
namespace {

Color Sample(const Bitmap& source, float x, float y) {
    const int32_t column = ToInt(x), row = ToInt(y);
    Vec3 sum;
    for (int32_t nearRow = row - 1; nearRow <= row + 2; ++nearRow) {
        for (int32_t nearColumn = column - 1; nearColumn <= column + 2; ++nearColumn) {
            const int32_t index = std::max(nearRow * source.width + nearColumn, 0);
            if (index >= Count(source.pixels)) continue;
            const Color pixel = source.pixels[index];
            const float weight = BSpline(static_cast<float>(nearColumn) - x) * BSpline(y - static_cast<float>(nearRow));
            sum += Vec3{pixel.r, pixel.g, pixel.b} * weight;
        }
    }
    return {sum.x, sum.y, sum.z, 1};
}

// Converts before dividing to keep the fraction: place 3 of 8 over a source of 4 gives 1.5.
float SourcePlace(int32_t place, int32_t sourceLength, int32_t length) {
    return static_cast<float>(place) * static_cast<float>(sourceLength) / static_cast<float>(length);
}

}  // namespace

// The weight is 2/3 at distance 0, 1/6 at 1 from either formula, and 0 from 2 onwards, so four
// neighbours per axis suffice.
float BSpline(float x) {
    x = std::abs(x);
    if (x <= 1) return 0.5f * x * x * x - x * x + 2.0f / 3;
    return x <= 2 ? (2 - x) * (2 - x) * (2 - x) / 6 : 0;
}

Bitmap Resize(const Bitmap& source, int32_t width, int32_t high) {
    Bitmap result{width, high, {}};
    for (int32_t y = 0; y < high; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            result.pixels.push_back(
                Sample(source, SourcePlace(x, source.width, width), SourcePlace(y, source.height, high)));
        }
    }
    return result;
}

}  // namespace UI::BicubicResizer
