/*
 * Derives the window's measures from the application's options at each call, taking sides below 1
 * as 1.
 */
#include "engine/input/screen.h"

#include "engine/scene/application.h"

int32_t Screen::Width() { return std::max(1, Application::Options().width); }

int32_t Screen::Height() { return std::max(1, Application::Options().height); }

Vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

Rect Screen::SafeArea() { return {Vec2::Zero, Size()}; }

float Screen::Dpi() {
    constexpr float PhoneInches = 6;
    // 1920 by 1080 has a diagonal of about 2203 pixels, giving 367.
    return Size().Length() / PhoneInches;
}
