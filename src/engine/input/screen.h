#pragma once

#include "engine/base/rect.h"

/// The window as the game sees it: pixels, from the bottom left.
namespace Screen {
int32_t Width();
int32_t Height();
Vec2 Size();
Rect SafeArea();
/// Whatever makes the window a 6-inch phone, so that the interface scales with it; never 0.
float Dpi();
}  // namespace Screen
