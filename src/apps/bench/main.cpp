/*
 * Runs either the registered benchmarks or one play of the game, depending on the command line.
 * The options are parsed first, and what CLI11 doesn't know is left for Google Benchmark, which
 * gets the full arguments. With a scene or a script, Report sets up the play and the program ends
 * there. Otherwise the benchmarks run, and an option of this program's own, such as --fps, is then
 * refused as unrecognized. Exceptions on either path are printed and give exit status 1.
 */
#include <benchmark/benchmark.h>

#include <iostream>

#include "apps/bench/frame_log.h"
#include "apps/bench/scene_report.h"
#include "apps/common/folders.h"
#include "apps/common/size_option.h"
#include "apps/playtest/playtest.h"
#include "engine/base/version.h"
#include "engine/render/window.h"

namespace {

struct SceneRequest {
    LaunchOptions options;
    std::filesystem::path script;
    double seconds = 3;
    std::filesystem::path data;
    bool frames = false;
    int32_t framesPerSecond = 30;
    std::string recording;
    FrameLog::Drawing drawing = FrameLog::Drawing::None;
};

void Report(SceneRequest request) {
    // Declared before the play so that it outlives it; it goes unused if the command line named a
    // folder.
    const TemporaryFolder temporary;
    request.options.dataFolder = request.data.empty() ? temporary.Path() : request.data;
    // The game's own content goes first, so that the overlays come after it and can replace parts
    // of it.
    request.options.contentFolders.insert(request.options.contentFolders.begin(), ShippedContentFolder());
    // The window comes first, so that the game draws into it rather than off screen.
    std::optional<Window> window;
    if (request.drawing == FrameLog::Drawing::Window) window.emplace("Ashfall", request.options);
    Playtest play(request.options, request.framesPerSecond, std::cout);
    std::optional<FrameLog> frames;
    // Hooked in before anything below can launch the game, so that the first frame is measured
    // too.
    if (request.frames) frames.emplace(play, request.drawing, window ? &*window : nullptr, std::cout);
    if (!request.recording.empty()) play.Run("record " + request.recording);
    if (!request.script.empty()) play.RunFile(request.script);
    // A script may have launched the game already.
    if (!play.IsRunning()) play.Launch();
    // The log covers the frames played so far, so --seconds has no say here.
    if (frames) return frames->Finish();
    play.Wait(request.seconds);
    ReportScene(play, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
    SceneRequest request;
    CLI::App program("Runs the benchmarks, which take the --benchmark_... options, or reports on one scene.");
    program.allow_extras();
    program.set_version_flag("--version", ProgramVersion());
    program.add_option("--scene", request.options.firstScene, "Report on this scene");
    program.add_option("--play", request.script, "Report on the scene in which this playtest script ends");
    program.add_option("--seconds", request.seconds, "How long the scene runs first");
    program.add_option("--overlay", request.options.contentFolders, "A folder of content to lay over the game's");
    program.add_option("--data", request.data, "The player's folder, kept from run to run; by default a new one");
    program.add_option("--fps", request.framesPerSecond, "Frames in a second of play")->check(CLI::Range(1, 1000));
    program.add_option("--record", request.recording,
                       "Hear the play into this WAV file, so that every sound is made as a sound device would have it");
    program.add_flag("--frames", request.frames,
                     "Time every frame of the script, scene by scene, in place of the report");
    program
        .add_option("--draw", request.drawing,
                    "With --frames, draw each frame: none, offscreen, or window for a window")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, FrameLog::Drawing>{{"none", FrameLog::Drawing::None},
                                                     {"offscreen", FrameLog::Drawing::Offscreen},
                                                     {"window", FrameLog::Drawing::Window}}));
    AddSizeOption(program, request.options);
    // The macro returns from main by itself after --help, --version or a bad value.
    CLI11_PARSE(program, argc, argv);
    if (!request.options.firstScene.empty() || !request.script.empty()) {
        Report(request);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
