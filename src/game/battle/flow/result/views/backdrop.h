#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"

/// Lets the backdrop of a result view settle to grey; it stays as opaque as it is.
inline void DimBackdrop(Ref<Graphic> backdrop) {
    constexpr float Grey = 0.75f, DimSeconds = 3;
    Tween::To(ColorOf(backdrop), Color{Grey, Grey, Grey, backdrop->color.a}, DimSeconds);
}
