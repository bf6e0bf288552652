/*
 * Translates SDL's events into InputFeed calls and carries the cursor lock back to the window.
 * Feed is registered while the program starts and sorts events by type; what it queues reaches the
 * game when the Input phase runs. The Layout phase goes the other way and sets SDL's relative
 * mouse mode from Input.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/draw_hooks.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"

namespace {

// SDL counts y downwards from the top: in a window 1080 high, 100 becomes 980.
Vec2 FromTopLeft(int32_t x, int32_t y) { return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)}; }

void FeedMotion(const SDL_MouseMotionEvent& motion) {
    InputFeed::MoveMouse({static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)});
    // Comes after the movement, so a free pointer ends exactly where the window reports it. A
    // locked one ignores this.
    InputFeed::PlacePointer(FromTopLeft(motion.x, motion.y));
}

void FeedButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1 to 3; further buttons are dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    InputFeed::SetButtonAt(button, event.state == SDL_PRESSED, FromTopLeft(event.x, event.y));
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Both sides use USB scancodes, so the cast needs no table. Keys without a name in Key pass
    // through as bare numbers.
    InputFeed::SetKey(static_cast<Key>(event.keysym.scancode), down);
    // `sym` follows the keyboard layout, unlike the scancode above.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        // SDL allocates the text, and SDL_free must release it.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        InputFeed::Type(pasted.get());
    }
}

void Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return FeedMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        default: return;
    }
}

// The variable exists so that the call runs during static initialisation.
[[maybe_unused]] const bool listening = AddWindowListener(&Feed);

}  // namespace

ON_PHASE(Layout, 1) {
    if (Application::Options().stepped) return;
    const SDL_bool locked = Input::IsCursorLocked() ? SDL_TRUE : SDL_FALSE;
    // Called only when the mode differs from the wanted one.
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
}
