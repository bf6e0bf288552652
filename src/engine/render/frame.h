#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The work that one pass gave the graphics driver.
struct DrawCost {
    int32_t triangles = 0;
    int32_t drawCalls = 0;

    void Add(int32_t callTriangles) {
        triangles += callTriangles;
        ++drawCalls;
    }
};

struct FrameCost {
    DrawCost mainPass;
    DrawCost shadowPass;
};

/// Draws the running game: its cameras, the post-processing volume, then the interface.
namespace Frame {
inline constexpr int32_t SmoothSamples = 4;

/// Opaque RGBA pixels, from the top left.
struct Capture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
    FrameCost cost;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// `samples` is 0 for no multisampling.
void DrawToWindow(int32_t samples);
/// Needs no display; throws when there is no OpenGL ES 3.
Capture DrawOffscreen(int32_t samples = SmoothSamples);
/// Draws as into a window and waits until the driver has finished, which is what a frame costs.
void DrawOffscreenAndFinish(int32_t samples);
}  // namespace Frame
