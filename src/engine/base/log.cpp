#include "engine/base/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Log {
namespace {
constexpr size_t LargestFile = 2 << 20;

struct Outputs {
    std::recursive_mutex mutex;
    std::optional<Level> terminalLevel = Level::Warning;
    spdlog::logger terminal{"terminal", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::optional<spdlog::logger> file;
    std::vector<Listener*> listeners;

    Outputs() { terminal.set_pattern("%l: %v"); }
};

/// Never ended, so that a thread or a static may still write while the process exits.
Outputs& TheOutputs() {
    static auto* const outputs = new Outputs;
    return *outputs;
}
}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto severity = Levels[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.terminalLevel && level >= *outputs.terminalLevel) outputs.terminal.log(severity, line);
    if (outputs.file) outputs.file->log(severity, line);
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
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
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
