#pragma once

#include <array>
#include <cstdint>

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It is never closed, since drivers leak when they are unloaded.
namespace Device {
/// These throw with a sentence for the player.
SDL_Window* OpenWindow(const char* title, int32_t width, int32_t height, bool fullscreen);
/// Needs no display, and does nothing when there is a context already.
void OpenOffscreen();
bool DrawsInSoftware();

/// The share of the depth range that everything but the sky is drawn into.
inline constexpr float WorldDepthRange = 63.0f / 64;

enum class Cull { None, Back, Front };
enum class Mix { Replace, Over, Add };

struct State {
    bool depthTest;
    bool depthWrite;
    Cull cull;
    Mix mix;
};
inline constexpr State Solid{true, true, Cull::Back, Mix::Replace};
inline constexpr State Backs{true, true, Cull::Front, Mix::Replace};
inline constexpr State Sprites{true, false, Cull::None, Mix::Over};
inline constexpr State Overlay{false, false, Cull::None, Mix::Over};
inline constexpr State Copy{false, false, Cull::None, Mix::Replace};

void SetState(const State& state);

/// Lets something else be drawn in the middle of a pass: its end puts back the pass's target, program and state.
class Interruption {
public:
    Interruption();
    Interruption(const Interruption&) = delete;
    ~Interruption();

private:
    State state;
    int32_t framebuffer = 0;
    int32_t program = 0;
    std::array<int32_t, 4> viewport{};
    bool scissor;
};
}  // namespace Device
