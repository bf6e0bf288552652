/*
 * Prints the size of a frame, its triangles and draw calls, and the median times of drawing it and
 * of simulating a step. One capture supplies the counts, and then each kind of work is run 31
 * times in a row.
 */
#include "apps/bench/scene_report.h"

#include "apps/playtest/playtest.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"

namespace {

constexpr size_t TimedFrames = 31;

double MedianMilliseconds(const std::function<void()>& work) {
    std::array<double, TimedFrames> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        work();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // The count is odd, so index 15 has 15 times on either side, and a few slow frames hardly move
    // it.
    return times[TimedFrames / 2];
}

}  // namespace

void ReportScene(Playtest& play, std::ostream& output) {
    const Frame::Capture frame = Frame::DrawOffscreen(0);
    output << fmt::format("scene {} at {}x{}\n", Scenes::ActiveName(), frame.width, frame.height);
    for (const auto& [name, pass] :
         {std::pair{"main pass", frame.cost.mainPass}, std::pair{"shadow pass", frame.cost.shadowPass}}) {
        output << fmt::format("{:<16}{} triangles, {} draw calls\n", name, pass.triangles, pass.drawCalls);
    }
    const auto time = [&](std::string_view name, const std::function<void()>& work) {
        output << fmt::format("{:<16}{:.2f} ms\n", name, MedianMilliseconds(work));
    };
    time("drawing", [] { Frame::DrawOffscreenAndFinish(0); });
    time("multisampled", [] { Frame::DrawOffscreenAndFinish(Frame::SmoothSamples); });
    // Comes last because it moves the game on by 31 steps, while the drawings above are timed with
    // no step between them.
    time("simulation", [&] { play.Step(); });
}
