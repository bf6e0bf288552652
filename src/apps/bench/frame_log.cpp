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
#include "platform/storage/data_folder.h"

namespace {

/// The scene that builds the next one while it shows.
constexpr std::string_view LoadingScene = "LoadingScreen";
constexpr double Milli = 1000;
constexpr int64_t Mega = 1 << 20;

/// A frame longer than this outside the driver is listed.
constexpr double SlowFrame = 0.016;
constexpr size_t MostSlowFramesListed = 5;

double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

/// Since the process started, as the system counts it.
double ProcessSeconds() {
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
    return usage.ru_maxrss * int64_t{1024};
}

template <class Item, class Measure>
double Largest(const std::vector<Item>& items, Measure measure) {
    double largest = 0;
    for (const auto& item : items) largest = std::max(largest, measure(item));
    return largest;
}

}  // namespace

FrameLog::FrameLog(Playtest& play, Drawing drawing, Window* window) : play(play), drawing(drawing) {
    GlStopwatch::Start();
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
}

void FrameLog::End(Window* window) {
    Frame frame;
    frame.step = ProcessSeconds() - stepStart;
    const double drawStart = ProcessSeconds();
    if (drawing == Drawing::Window) window->Show(Application::Current());
    if (drawing == Drawing::Offscreen) ::Frame::DrawOffscreen(0);
    const double drawEnd = ProcessSeconds();
    frame.draw = drawEnd - drawStart;
    frame.driver = GlStopwatch::Seconds() - driverAtStart;
    if (drawing != Drawing::None && firstPicture == 0) firstPicture = drawEnd;
    frame.saved = SaveWritten();

    if (visits.empty() || visits.back().scene != Scenes::ActiveName()) visits.push_back({Scenes::ActiveName(), {}});
    visits.back().frames.push_back(frame);
    visits.back().memoryAtEnd = ResidentBytes();
}

bool FrameLog::SaveWritten() {
    // A save file is written beside its place and then renamed into it.
    if (saveWatch < 0) {
        saveWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(saveWatch, platform::DataFolder::Save().c_str(), IN_MOVED_TO);
    }
    bool written = false;
    alignas(inotify_event) std::array<char, 4096> events{};
    while (read(saveWatch, events.data(), events.size()) > 0) written = true;
    return written;
}

void FrameLog::ReportVisit(const Visit& visit, const Visit* before, std::ostream& output) const {
    const std::vector<Frame>& frames = visit.frames;
    std::vector<double> totals;
    for (const Frame& frame : frames) totals.push_back(frame.Total());
    std::ranges::sort(totals);
    double sum = 0;
    for (const double total : totals) sum += total;
    const double worstOwn = Largest(frames, [](const Frame& frame) { return frame.Own(); });
    const double worstSave = Largest(frames, [](const Frame& frame) { return frame.saved ? frame.Own() : 0.0; });
    // Past the first two frames, which build and start the scene.
    const std::vector<Frame> settled(frames.begin() + std::min<size_t>(frames.size(), 2), frames.end());
    const double worstSettled = Largest(settled, [](const Frame& frame) { return frame.Own(); });
    const double worstSettledSave =
        Largest(settled, [](const Frame& frame) { return frame.saved ? frame.Own() : 0.0; });

    double load = 0;
    for (size_t i = 0; i < std::min<size_t>(frames.size(), 2); ++i) load += frames[i].Total();
    const double built =
        before && before->scene == LoadingScene ? Largest(before->frames, [](const Frame& f) { return f.Total(); }) : 0;

    output << fmt::format(
        "{:<20} {:>6} frames: mean {:.1f} ms, 99% {:.1f}, worst {:.1f}; outside the driver worst {:.1f} ms, after the "
        "first two {:.1f}, in a save {:.1f} ({:.1f}); load {:.0f} ms{}; {} MB\n",
        visit.scene, frames.size(), sum / frames.size() * Milli, totals.at(totals.size() * 99 / 100) * Milli,
        totals.back() * Milli, worstOwn * Milli, worstSettled * Milli, worstSave * Milli, worstSettledSave * Milli,
        load * Milli, built > 0 ? fmt::format(" (+{:.0f} built during the loading screen)", built * Milli) : "",
        visit.memoryAtEnd / Mega);

    std::vector<size_t> slow;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].Own() > SlowFrame) slow.push_back(i);
    }
    std::ranges::stable_sort(slow, std::greater(), [&](size_t i) { return frames[i].Own(); });
    slow.resize(std::min(slow.size(), MostSlowFramesListed));
    for (const size_t i : slow) {
        output << fmt::format("    frame {} ({:.2f} s in): {:.1f} ms outside the driver, {:.1f} in it{}\n", i,
                              static_cast<double>(i) * play.FrameSeconds(), frames[i].Own() * Milli,
                              frames[i].driver * Milli, frames[i].saved ? ", wrote a save" : "");
    }
}

void FrameLog::Report(std::ostream& output) const {
    const Visit* before = nullptr;
    for (const Visit& visit : visits) {
        ReportVisit(visit, before, output);
        before = &visit;
    }
    size_t frames = 0;
    for (const Visit& visit : visits) frames += visit.frames.size();
    const double played = static_cast<double>(frames) * play.FrameSeconds();
    const double wall = ProcessSeconds();
    output << fmt::format("first frame begun {:.0f} ms after the process started", launchSeconds * Milli);
    if (firstPicture > 0) output << fmt::format(", first picture shown at {:.0f} ms", firstPicture * Milli);
    output << fmt::format("\nplayed {:.1f} s in {:.2f} s since the process started: {:.1f} times real time\n", played,
                          wall, played / wall);
    output << fmt::format("peak memory {} MB\n", PeakResidentBytes() / Mega);
}
