#include <benchmark/benchmark.h>

#include <iostream>

#include "apps/bench/scene_report.h"
#include "apps/common/folders.h"
#include "apps/common/size_option.h"
#include "apps/playtest/playtest.h"
#include "engine/base/version.h"

namespace {

constexpr int32_t FramesPerSecond = 30;

struct SceneRequest {
    LaunchOptions options;
    std::filesystem::path script;
    double seconds = 3;
};

void Report(SceneRequest request) {
    const TemporaryFolder data;
    request.options.dataFolder = data.Path();
    request.options.contentFolders.insert(request.options.contentFolders.begin(), ShippedContentFolder());
    Playtest play(request.options, FramesPerSecond, std::cout);
    if (!request.script.empty()) play.RunFile(request.script);
    if (!play.IsRunning()) play.Launch();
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
    AddSizeOption(program, request.options);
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
