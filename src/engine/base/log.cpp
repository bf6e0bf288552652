#include "engine/base/log.h"
#include "engine/base/log_file.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Log {
namespace {
constexpr size_t LargestFile = 2 << 20;
/// Lines reach the file within this long even when nothing else flushes them.
constexpr auto FlushInterval = std::chrono::seconds(1);
/// Signals that end the process without an exit step: the file is flushed before they do.
constexpr int AbruptSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGHUP};

struct Outputs {
    std::recursive_mutex mutex;
    std::optional<Level> terminalLevel = Level::Warning;
    spdlog::logger terminal{"terminal", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::optional<spdlog::logger> file;
    std::vector<Listener*> listeners;
    bool unflushed = false;
    bool flusherStarted = false;

    Outputs() { terminal.set_pattern("%l: %v"); }
};

/// Never ended, so that a thread or a static may still write while the process exits.
Outputs& TheOutputs() {
    static auto* const outputs = new Outputs;
    return *outputs;
}

void FlushFile(Outputs& outputs) {
    if (outputs.file && outputs.unflushed) outputs.file->flush();
    outputs.unflushed = false;
}

/// Runs for the rest of the process: the outputs it flushes are never ended either.
void FlushPeriodically() {
    for (;;) {
        std::this_thread::sleep_for(FlushInterval);
        Flush();
    }
}

std::atomic<bool> flushingForSignal = false;
struct sigaction previousActions[std::size(AbruptSignals)];

/// Flushes what it can and hands the signal back to whoever had it before. When another thread is inside a write
/// and holds the lock, the lines since the last flush are lost rather than the process hanging.
void FlushThenPass(int signal) {
    for (size_t i = 0; i < std::size(AbruptSignals); ++i)
        if (AbruptSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    if (!flushingForSignal.exchange(true)) {
        Outputs& outputs = TheOutputs();
        if (outputs.mutex.try_lock()) {
            FlushFile(outputs);
            outputs.mutex.unlock();
        }
    }
    std::raise(signal);
}

/// Once a file is open its lines survive every way the process ends: exit, crash, signal or silence.
void StartFlushing(Outputs& outputs) {
    if (outputs.flusherStarted) return;
    outputs.flusherStarted = true;
    std::thread(FlushPeriodically).detach();
    std::atexit([] { Flush(); });
    struct sigaction action = {};
    action.sa_handler = FlushThenPass;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(AbruptSignals); ++i) {
        sigaction(AbruptSignals[i], &action, &previousActions[i]);
        // A signal that whoever started us ignores (nohup) stays ignored.
        if (previousActions[i].sa_handler == SIG_IGN) sigaction(AbruptSignals[i], &previousActions[i], nullptr);
    }
}
}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto severity = Levels[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.terminalLevel && level >= *outputs.terminalLevel) outputs.terminal.log(severity, line);
    if (outputs.file) {
        outputs.file->log(severity, line);
        outputs.unflushed = true;
    }
    for (Listener* listener : outputs.listeners) listener->hear(level, line);
}

void ShowInTerminal(std::optional<Level> lowest) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().terminalLevel = lowest;
}

void WriteToFile(const std::filesystem::path& file) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.file.reset();
    if (file.empty()) return;
    try {
        outputs.file.emplace("file", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LargestFile, 1));
        outputs.file->set_pattern("%Y-%m-%d %T.%e %L %v");
        outputs.file->flush_on(spdlog::level::warn);
        // A full disk is no reason to fill the terminal as well.
        outputs.file->set_error_handler([](const std::string&) {});
        StartFlushing(outputs);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

void Flush() {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    FlushFile(outputs);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().listeners, this);
}
}  // namespace Log
