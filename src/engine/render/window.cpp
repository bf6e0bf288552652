/*
 * Drives an application in real time through an SDL window. Each turn of the loop takes the
 * events, measures the window, steps the application by the time that has passed, draws unless it
 * is paused, and waits until the next frame is due. Show does the events, the measuring and the
 * drawing alone.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <thread>

#include "engine/base/maths.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/frame.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/scene/clock.h"
#include "engine/scene/fault.h"

namespace {

constexpr int32_t LeastWidth = 640, LeastHeight = 360;
constexpr int32_t MinimisedFrameRate = 10;

// SDL gives mouse positions in points, while the options hold pixels: at 2 pixels per point, 100
// becomes 200.
void ToPixels(int32_t& x, int32_t& y, float pixelsPerPoint) {
    x = RoundToInt(x * pixelsPerPoint);
    y = RoundToInt(y * pixelsPerPoint);
}

void Notify(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
    }
}

}  // namespace

Window::Window(const std::string& title, LaunchOptions& options)
    : window(Device::OpenWindow(title.c_str(), options.width, options.height, options.fullscreen)) {
    SDL_SetWindowMinimumSize(window, LeastWidth, LeastHeight);
    SDL_GL_SetSwapInterval(swapsOnRefresh ? 1 : 0);
    Measure(options);
}

void Window::Run(Application& application) {
    // Multisampling nearly doubles the time of a frame that is drawn without a graphics card.
    const int32_t samples = Device::DrawsInSoftware() ? 0 : Frame::SmoothSamples;
    // Both times start equal, so the first step covers next to no time.
    Clock::time_point lastFrame = nextFrame = Clock::now();
    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
        Measure(Application::Options());
        const Clock::time_point now = Clock::now();
        // The exchange hands back the previous turn's time while storing this one, so the step
        // includes the wait.
        application.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (!application.IsPaused()) Draw(samples);
        WaitForNextFrame(application.IsPaused());
    }
}

void Window::Show(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
    Measure(Application::Options());
    Draw(0);
}

void Window::Draw(int32_t samples) {
    Guarded("drawing", [samples] { Frame::DrawToWindow(samples); });
    if (Quality::VerticalSync() != swapsOnRefresh) {
        swapsOnRefresh = !swapsOnRefresh;
        SDL_GL_SetSwapInterval(swapsOnRefresh ? 1 : 0);
    }
    SDL_GL_SwapWindow(window);
}

void Window::Measure(LaunchOptions& options) {
    int32_t points = 0, width = 0, height = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A size of zero keeps the last good measurements and avoids dividing by zero below. Otherwise
    // 1600 pixels over 800 points give 2.
    if (std::min({points, width, height}) <= 0) return;
    options.width = width;
    options.height = height;
    pixelsPerPoint = static_cast<float>(width) / points;
}

void Window::Handle(SDL_Event& event, Application& application) const {
    switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: Notify(event.window, application); break;
        case SDL_MOUSEMOTION: ToPixels(event.motion.x, event.motion.y, pixelsPerPoint); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ToPixels(event.button.x, event.button.y, pixelsPerPoint); break;
    }
    // Listeners come last, so they see the mouse position already in pixels.
    TellWindowListeners(event);
}

void Window::WaitForNextFrame(bool minimised) {
    const int32_t rate = minimised ? MinimisedFrameRate : Time::FrameRateCap();
    if (rate <= 0) return;
    // Counting from the last due time keeps small oversleeps from adding up: at a rate of 50, due
    // times lie 20 ms apart. After an overrun the due time becomes now, so no burst of frames
    // follows.
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}
