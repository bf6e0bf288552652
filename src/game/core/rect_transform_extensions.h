/*
 * Names the anchor and pivot presets and declares the functions that apply them to a rectangle.
 */
#pragma once

#include "engine/data/object.h"

class UiRect;

// The order of the first nine is part of the arithmetic: BottomLeft is 6, which GridPoint reads as
// row 2, column 0.
enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

// Has to keep the order of the nine points above, since both go through GridPoint.
enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// Places an interface rectangle by named presets.
namespace RectTransformExtensions {
/// BottomStretch only moves the rectangle.
void SetAnchor(Ref<UiRect> source, AnchorPresets allign, int32_t offsetX = 0, int32_t offsetY = 0);
void SetPivot(Ref<UiRect> source, PivotPresets preset);
}  // namespace RectTransformExtensions
