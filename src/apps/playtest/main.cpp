/*
 * Plays one script, from a file or from standard input, against the game and answers with the exit
 * code. main fills an Arguments from the command line and hands it to Play, which settles the
 * folders, holds the clock, builds the Playtest and runs the script. The order of the locals in
 * Play matters, as they are destroyed in reverse: the Playtest goes first, then the clock writes
 * its time, then the window and the temporary folder go. A failure while the script runs is
 * printed to standard output, one before that to standard error.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "apps/common/folders.h"
#include "apps/common/size_option.h"
#include "apps/playtest/playtest.h"
#include "engine/base/date_time.h"
#include "engine/base/version.h"
#include "engine/data/asset_store.h"
#include "engine/render/window.h"

namespace {
struct Arguments {
    std::string script;
    std::string data;
    std::string content;
    int32_t framesPerSecond = 60;
    bool verbose = false;
    bool window = false;
    // The help text of --seed names this default too, so the two change together.
    LaunchOptions options{.seed = 1};
};

/// Holds the wall clock at a fixed date, so that runs repeat; in a folder that is used again it goes on from there.
class PlayClock {
public:
    explicit PlayClock(const LaunchOptions& options) : file(options.dataFolder / "playtest-clock") {
        std::string kept;
        std::ifstream(file) >> kept;
        const DateTime fixed = DateTime::FromParts(2026, 3, 4, 9, 0, 0, DateTime::Kind::Utc);
        // With a server address the kept time is ignored and the clock is held at its present
        // reading.
        WallClock::Hold(options.serverAddress.empty() ? DateTime::Parse(kept).value_or(fixed) : WallClock::World());
    }
    ~PlayClock() { std::ofstream(file) << WallClock::World().ToText(); }

private:
    std::filesystem::path file;
};

// Allow comes before Run, because Run ends by checking the log and could throw again. The
// IsRunning check matters too: `print screen` needs the game, so Run would otherwise launch one
// just to print it.
void ReportFailure(Playtest& play, const std::exception& error) {
    std::cout << "FAILED " << error.what() << '\n';
    play.Allow("");
    if (play.IsRunning()) play.Run("print screen");
}

int Play(Arguments arguments) {
    const TemporaryFolder temporary;
    LaunchOptions& options = arguments.options;
    options.dataFolder = arguments.data.empty() ? temporary.Path() : std::filesystem::path(arguments.data);
    options.contentFolders = {arguments.content.empty() ? ShippedContentFolder()
                                                        : std::filesystem::path(arguments.content)};
    Log::ShowInTerminal(arguments.verbose ? std::optional(Log::Level::Info) : std::nullopt);
    AssetStore::checksReleases = true;

    // The window comes first, so that the game draws into it rather than off screen.
    std::optional<Window> window;
    if (arguments.window) window.emplace("Ashfall", options);
    const PlayClock clock(options);
    // The Playtest takes its own copy of the options, so later changes to them here do not reach
    // it.
    Playtest play(options, arguments.framesPerSecond, std::cout);
    if (window) play.afterStep = [&window](Application& application) { window->Show(application); };
    try {
        if (arguments.script == "-") {
            // Standard input is read to its end before the first line runs. No script folder is
            // set, so includes are found from the working directory.
            play.RunScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "input");
        } else {
            play.RunFile(arguments.script);
        }
        // Inside the try, so that an error logged while the game quits fails the play as well.
        play.Stop(true);
        return 0;
    } catch (const std::exception& error) {
        ReportFailure(play, error);
        return 1;
    }
}
}  // namespace

int main(int count, char** words) try {
    Arguments arguments;
    CLI::App program("Plays Ashfall from a script, without a window and as fast as it can.");
    program.set_version_flag("--version", ProgramVersion());
    program.add_option("script", arguments.script, "The script, or - for standard input")->required();
    program.add_option("--data", arguments.data, "The player's folder; by default a new temporary one");
    program.add_option("--seed", arguments.options.seed, "Seeds the random numbers (1)")->envname("PLAY_SEED");
    AddSizeOption(program, arguments.options);
    // The range keeps FrameSeconds finite: a frame lasts from 1 s down to 1 ms.
    program.add_option("--fps", arguments.framesPerSecond, "Frames in a second of play")->check(CLI::Range(1, 1000));
    program.add_option("--server", arguments.options.serverAddress, "Another backend than the local one");
    program.add_option("--content", arguments.content, "Another folder of content");
    program.add_flag("--staff", arguments.options.staff, "Makes this a staff device");
    program.add_flag("--verbose", arguments.verbose, "Shows the game's log");
    program.add_flag("--window", arguments.window, "Shows the play in a window, frame by frame");
    CLI11_PARSE(program, count, words);
    // Flushes after each output, so that what was printed is not lost if the game crashes.
    std::cout << std::unitbuf;
    return Play(arguments);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
