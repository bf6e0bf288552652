/*
 * Turns presets into anchors and pivots, with x from 0 at the left to 1 at the right and y from 0
 * at the bottom to 1 at the top. Point presets are computed from their number, and stretches come
 * from a table.
 */
#include "game/core/rect_transform_extensions.h"

#include "engine/ui/ui_rect.h"

namespace RectTransformExtensions {
namespace {

/// Both enumerations begin with the same nine points, row by row from the top left.
std::optional<Vec2> GridPoint(int32_t preset) {
    if (preset < 0 || preset >= 9) return std::nullopt;
    const int32_t row = preset / 3, column = preset % 3;
    // MiddleRight is 5, so row 1 and column 2 give {1, 0.5}.
    return Vec2{static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct Stretch {
    AnchorPresets preset;
    Vec2 min, max;
};
constexpr Stretch Stretches[] = {
    {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
    {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
    {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
    {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
};

}  // namespace

void SetAnchor(Ref<UiRect> source, AnchorPresets allign, int32_t offsetX, int32_t offsetY) {
    source->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    // A point preset uses the same point for both anchors; numbers from 9 up give no point and are
    // left to the table.
    if (const auto point = GridPoint(static_cast<int32_t>(allign))) source->SetAnchors(*point, *point);
    for (const Stretch& stretch : Stretches) {
        if (stretch.preset == allign) source->SetAnchors(stretch.min, stretch.max);
    }
}

void SetPivot(Ref<UiRect> source, PivotPresets preset) {
    if (const auto point = GridPoint(static_cast<int32_t>(preset))) source->SetPivot(*point);
}

}  // namespace RectTransformExtensions
