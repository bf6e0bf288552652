#pragma once

#include <cstdint>

/// The drawing level that the game asks for, and whether a shown frame waits for the display's refresh.
namespace Quality {
/// Choosing a level, even the same one, brings back the vertical sync that every level starts with: on.
void SetLevel(int32_t level);
int32_t Level();
/// Off, the frame-rate cap alone paces the frames.
void SetVerticalSync(bool on);
bool VerticalSync();
}  // namespace Quality
