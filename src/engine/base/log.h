#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <fmt/core.h>

/// The process's log; any thread may write. An error line fails every test that did not allow it.
namespace Log {
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

/// Lines at this level and above go to the terminal; none means silence.
void ShowInTerminal(std::optional<Level> lowest);
/// Also writes to a file of bounded size; an empty path stops that.
void WriteToFile(const std::filesystem::path& file);

/// Hears every line for as long as it lives, one call at a time.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> hear;
};
}  // namespace Log
