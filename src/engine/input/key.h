#pragma once

#include <optional>
#include <string_view>

// clang-format off
/// A key by its place on the keyboard; the numbers are the USB scancodes.
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left, Down, Up,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// Reads "P", "1" or "Space", in either case.
std::optional<Key> KeyNamed(std::string_view name);
