#pragma once

#include <chrono>

#include "engine/scene/application.h"

struct SDL_Window;
union SDL_Event;

/// The game's window, and the loop that steps and draws an application in real time.
class Window {
public:
    /// Gives the options the window's size in pixels. Throws, with a sentence for the player, when it cannot open.
    Window(const std::string& title, LaunchOptions& options);

    /// Returns when the player closes the window or something asks the application to quit.
    void Run(Application& application);
    /// Takes the window's events and shows the frame that the application has reached, for a loop stepped elsewhere.
    void Show(Application& application);

private:
    using Clock = std::chrono::steady_clock;

    void Measure(LaunchOptions& options);
    void Handle(SDL_Event& event, Application& application) const;
    void WaitForNextFrame(bool minimised);
    void Draw(int32_t samples);

    SDL_Window* window;
    float pixelsPerPoint = 1;
    Clock::time_point nextFrame;
    /// What the driver was last told of vertical sync.
    bool swapsOnRefresh = true;
};
