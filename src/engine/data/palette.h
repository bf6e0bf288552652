#pragma once

#include "engine/base/color.h"

/// A colour as Color::Parse reads it, or one that content/theme.yaml names.
std::optional<Color> ColorNamed(std::string_view name);
