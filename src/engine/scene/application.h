#pragma once

#include <filesystem>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"

/// What a program tells the application at launch.
struct LaunchOptions {
    /// Where two hold the same path, the later one wins.
    std::vector<std::filesystem::path> contentFolders;
    /// Holds save/, preferences, cache/, logs/ and server/.
    std::filesystem::path dataFolder;
    /// Empty for the configured address, or else the local backend.
    std::string serverAddress;
    /// Empty for the first of content/application.yaml.
    std::string firstScene;
    uint64_t seed = 0;
    int32_t width = 1280;
    int32_t height = 720;
    bool fullscreen = false;
    bool staff = false;
    /// No window and no sound device; the wall clock is held, and each step moves it.
    bool stepped = true;
    /// The engine alone, for its tests and tools: the launch phases do not run and no scene is loaded.
    bool bare = false;

    /// Reads "1280x720"; false when the text is no such size.
    [[nodiscard]] bool SetSize(std::string_view text);
};

/// One run of the game, from launch to quit. There is one at a time, and its end resets all PerRun state.
class Application {
public:
    /// Throws when the game cannot start, with a sentence for the player.
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    /// Without an earlier Quit this is a kill: no game code hears of it.
    ~Application();

    static Application& Current();
    static bool Exists();
    /// Writable, for the launch phases.
    static LaunchOptions& Options();

    /// Runs one frame that lasted this long.
    void Step(double realSeconds);

    /// Repeats are dropped, so no focus-gained comes before a focus-lost.
    void SetFocus(bool hasFocus);
    void SetPaused(bool value);
    bool HasFocus() const { return focused; }
    bool IsPaused() const { return paused; }

    /// Asks whoever steps the application to quit after this frame; safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Delivers OnQuit, flushes, then destroys the scenes with their callbacks.
    void Quit();
    bool IsQuitting() const { return quitting; }

    /// For listeners that are not components.
    static inline PerRun<Event<bool>> FocusChanged;
    static inline PerRun<Event<bool>> PauseChanged;
    static inline PerRun<Event<>> Quitting;

private:
    void Launch();
    void StepPhysics();
    void End();

    LaunchOptions options;
    double unsimulatedSeconds = 0;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
};
