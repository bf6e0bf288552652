/*
 * Measures a play by hooking into both sides of its step. Begin notes the clock and the driver and
 * backend counters; End takes the differences, draws the picture itself, and stores the frame
 * under the scene that is active after the step. When that scene differs from the last, the stored
 * frames are reported and dropped first, so the step that enters a scene counts as the new scene's
 * first frame. Finish reports the last scene and the totals, and has to be called, as the
 * destructor prints nothing.
 */
#include "apps/bench/frame_log.h"

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "apps/bench/gl_stopwatch.h"
#include "apps/playtest/playtest.h"
#include "engine/render/frame.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "platform/network/http.h"
#include "platform/storage/data_folder.h"

namespace {

/// The scene that builds the next one while it shows.
constexpr std::string_view LoadingScene = "LoadingScreen";
constexpr double Milli = 1000;
constexpr int64_t Mega = 1 << 20;

/// A frame longer than this outside the driver is listed.
constexpr double SlowFrame = 0.016;
constexpr size_t MostSlowFramesListed = 5;

// This clock counts from boot and runs on through a suspend, like the start time in /proc, so the
// two can be subtracted.
double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

/// Since the process started, as the system counts it.
double ProcessSeconds() {
    // Reading up to ')' passes the process id and the command name, which may hold spaces. The 20
    // reads then end on field 22, the start time in clock ticks since boot: 123456 ticks at 100 a
    // second are 1234.56 s. It can't change, so it is read once.
    static const double start = [] {
        std::ifstream stat("/proc/self/stat");
        std::string field;
        std::getline(stat, field, ')');
        for (int32_t skipped = 0; skipped < 20; ++skipped) stat >> field;
        return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }();
    return BootSeconds() - start;
}

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kibibytes.
    return usage.ru_maxrss * int64_t{1024};
}

/// The value below which a share of the values lie, from 0 to 1.
double Quantile(std::vector<double>& values, double share) {
    std::ranges::sort(values);
    // For 250 values a share of 0.99 gives index 247. A share of 1 would give 250, past the end,
    // and is held to 249, the largest value.
    return values.empty() ? 0 : values.at(std::min(values.size() - 1, static_cast<size_t>(values.size() * share)));
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

}  // namespace

FrameLog::FrameLog(Playtest& play, Drawing drawing, Window* window, std::ostream& output)
    : play(play), drawing(drawing), output(output) {
    GlStopwatch::Start();
    // The hooks hold a pointer to this log and stay in place after it is gone, so the play must
    // not step again once the log is destroyed.
    play.beforeStep = [this] { Begin(); };
    play.afterStep = [this, window](Application&) { End(window); };
}

FrameLog::~FrameLog() {
    if (saveWatch >= 0) close(saveWatch);
}

void FrameLog::Begin() {
    if (launchSeconds == 0) launchSeconds = ProcessSeconds();
    stepStart = ProcessSeconds();
    driverAtStart = GlStopwatch::Seconds();
    backendAtStart = Application::Exists() ? platform::Http::SecondsAwaited() : 0;
}

void FrameLog::End(Window* window) {
    Frame frame;
    frame.step = ProcessSeconds() - stepStart;
    const double drawStart = ProcessSeconds();
    if (drawing == Drawing::Window) window->Show(Application::Current());
    if (drawing == Drawing::Offscreen) ::Frame::DrawOffscreen(0);
    const double drawEnd = ProcessSeconds();
    frame.draw = drawEnd - drawStart;
    // Covers the step and the drawing alike, since both come after Begin. With a step of 12 ms, a
    // drawing of 6, 5 in the driver and 2 waiting for the backend, Own gives 11.
    frame.driver = GlStopwatch::Seconds() - driverAtStart;
    frame.backend = platform::Http::SecondsAwaited() - backendAtStart;
    if (drawing != Drawing::None && firstPicture == 0) firstPicture = drawEnd;
    // Asked after the last clock reading, so that the check itself isn't in the frame's time.
    frame.saved = SaveWritten();

    if (Scenes::ActiveName() != scene) {
        if (!frames.empty()) ReportScene();
        scene = Scenes::ActiveName();
    }
    frames.push_back(frame);
    ++framesPlayed;
}

bool FrameLog::SaveWritten() {
    // A save file is written beside its place and then renamed into it.
    if (saveWatch < 0) {
        saveWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(saveWatch, platform::DataFolder::Save().c_str(), IN_MOVED_TO);
    }
    // Emptying the queue keeps these events from being counted again for the next frame. The
    // descriptor doesn't block, so the read fails and ends the loop when nothing is left.
    bool written = false;
    alignas(inotify_event) std::array<char, 4096> events{};
    while (read(saveWatch, events.data(), events.size()) > 0) written = true;
    return written;
}

void FrameLog::ReportScene() {
    // The first two frames build and start the scene: they are its load, and the rest are its play.
    constexpr size_t LoadFrames = 2;
    double load = 0, worstSave = 0, longest = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i < LoadFrames) load += frames[i].Total();
        if (i >= LoadFrames && frames[i].saved) worstSave = std::max(worstSave, frames[i].Own());
        longest = std::max(longest, frames[i].Total());
    }
    const auto measure = [&](auto part) {
        sorted.clear();
        for (size_t i = std::min(frames.size(), LoadFrames); i < frames.size(); ++i) sorted.push_back(part(frames[i]));
        const double mean = Mean(sorted);
        return std::tuple{mean * Milli, Quantile(sorted, 0.99) * Milli, Quantile(sorted, 1) * Milli};
    };
    const auto [mean, usual, worst] = measure([](const Frame& frame) { return frame.Total(); });
    const auto [ownMean, ownUsual, ownWorst] = measure([](const Frame& frame) { return frame.Own(); });
    const std::string built = sceneBefore == LoadingScene
                                  ? fmt::format(" (+{:.0f} built during the loading screen)", longestBefore * Milli)
                                  : "";
    output << fmt::format(
        "{:<20} {:>6} frames of {:.1f} ms (99% {:.1f}, worst {:.1f}); outside the driver {:.1f} ms (99% {:.1f}, "
        "worst {:.1f}; {:.1f} in a save); load {:.0f} ms{}; {} MB at its end\n",
        scene, frames.size(), mean, usual, worst, ownMean, ownUsual, ownWorst, worstSave * Milli, load * Milli, built,
        ResidentBytes() / Mega);

    std::vector<size_t> slow;
    for (size_t i = LoadFrames; i < frames.size(); ++i) {
        if (frames[i].Own() > SlowFrame) slow.push_back(i);
    }
    // Longest first, and in order of play among equals, so that the cut below keeps the worst
    // five.
    std::ranges::stable_sort(slow, std::greater(), [&](size_t i) { return frames[i].Own(); });
    slow.resize(std::min(slow.size(), MostSlowFramesListed));
    for (const size_t i : slow) {
        output << fmt::format(
            "    frame {} ({:.2f} s in): {:.1f} ms outside the driver, {:.1f} in it, {:.1f} waiting for the "
            "backend{}\n",
            i, static_cast<double>(i) * play.FrameSeconds(), frames[i].Own() * Milli, frames[i].driver * Milli,
            frames[i].backend * Milli, frames[i].saved ? ", wrote a save" : "");
    }
    // The next scene's line needs these if this was the loading screen, whose longest frame is
    // taken as the time of building that scene.
    sceneBefore = scene;
    longestBefore = longest;
    frames.clear();
}

void FrameLog::Finish() {
    if (!frames.empty()) ReportScene();
    // Game time, counted in frames rather than by the clock: 900 frames at 30 a second are 30 s,
    // and if the process took 10 s, that is 3.0 times real time.
    const double played = static_cast<double>(framesPlayed) * play.FrameSeconds();
    const double wall = ProcessSeconds();
    output << fmt::format("first frame begun {:.0f} ms after the process started", launchSeconds * Milli);
    if (firstPicture > 0) output << fmt::format(", first picture shown at {:.0f} ms", firstPicture * Milli);
    output << fmt::format("\nplayed {:.1f} s in {:.2f} s since the process started: {:.1f} times real time\n", played,
                          wall, played / wall);
    output << fmt::format("peak memory {} MB\n", PeakResidentBytes() / Mega);
}
