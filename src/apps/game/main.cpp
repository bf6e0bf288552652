/*
 * Starts the game: defaults fill the launch options, the command line overwrites those that it
 * names, and the result is moved into `Play`. A parse error is answered by CLI11 itself; other
 * exceptions end as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "apps/common/folders.h"
#include "apps/common/size_option.h"
#include "engine/base/version.h"
#include "engine/render/window.h"

namespace {

void AddOptions(CLI::App& program, LaunchOptions& options) {
    program.add_option("--data", options.dataFolder, "The folder for saves, preferences and logs");
    program.add_option("--server", options.serverAddress, "The address of a backend to use in place of the local one");
    program.add_option("--scene", options.firstScene, "The scene to start in");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    program.add_flag("--staff", options.staff, "Offer the developer tools");
    program.set_version_flag("--version", ProgramVersion());
    AddSizeOption(program, options);
}

void Play(LaunchOptions options) {
    // The window must be given `options` before the next line moves from them. Being declared
    // first, it is also destroyed after the application.
    Window window("Ashfall", options);
    Application application(std::move(options));
    // A signal handler is a plain function, so the lambda captures nothing and makes a static
    // call.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::RequestQuit(); });
    window.Run(application);
    application.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    options.contentFolders = {ShippedContentFolder()};
    options.dataFolder = DefaultDataFolder();
    options.seed = std::random_device()();
    options.stepped = false;

    CLI::App program("Ashfall: hold the line.");
    AddOptions(program, options);
    CLI11_PARSE(program, argc, argv);
    Play(std::move(options));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
