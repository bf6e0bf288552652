#pragma once

#include <deque>
#include <mutex>
#include <ostream>

#include "engine/base/log.h"
#include "engine/base/macros.h"
#include "engine/scene/application.h"
#include "platform/surroundings.h"

/// The words of a script line that follow the command's own.
class Words {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    explicit Words(std::vector<Word> words) : words(std::move(words)) {}
    static Words Parse(std::string_view line);

    size_t Size() const { return words.size(); }
    /// These fail the play when the word is missing or is no number.
    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    double NumberOr(size_t index, double fallback) const { return index < Size() ? Number(index) : fallback; }
    bool IsQuoted(size_t index) const { return index < Size() && words[index].quoted; }
    Words After(size_t count) const;

private:
    std::vector<Word> words;
};

/// Why a play failed.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game from script lines, on a stepped clock. It launches at the first command that needs the game.
class Playtest {
public:
    static constexpr double DefaultLimit = 60;

    Playtest(LaunchOptions options, int32_t framesPerSecond, std::ostream& output);
    ~Playtest();

    /// These throw PlayFailure, which names the line.
    void RunFile(const std::filesystem::path& script);
    void RunScript(std::string_view script, const std::string& name = "script");
    void Run(std::string_view line);

    /// One frame; fails on an error in the log that the script did not allow.
    void Step();
    void Wait(double seconds);
    /// Fails with "waited N s for <what>".
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds, std::string_view what);
    [[noreturn]] static void Fail(const std::string& reason);

    void Launch();
    /// A quit, or with `cleanly` false a kill.
    void Stop(bool cleanly);
    bool IsRunning() const { return application != nullptr; }

    void Allow(std::string errorText) { allowed.push_back(std::move(errorText)); }
    /// Looks among the lines logged since the last one that was found.
    bool FindInLog(std::string_view text);
    /// A path as the current script means it.
    std::filesystem::path BesideScript(const std::filesystem::path& path) const { return scriptFolder / path; }
    double FrameSeconds() const { return 1.0 / framesPerSecond; }

    LaunchOptions options;
    int32_t framesPerSecond;
    std::ostream& output;
    platform::LastingSurroundings surroundings;
    /// Runs before every frame, for whoever times them.
    std::function<void()> beforeStep;
    /// Runs after every frame, as a window that shows the play does.
    std::function<void(Application&)> afterStep;

private:
    void Hear(Log::Level level, std::string_view line);
    void CheckLog();

    std::unique_ptr<Application> application;
    std::filesystem::path scriptFolder;
    int32_t includeDepth = 0;
    std::vector<std::string> allowed;
    std::mutex logMutex;
    std::deque<std::string> logLines;
    std::vector<std::string> errors;
    Log::Listener listener;
};

using PlayCommand = void (*)(Playtest& play, const Words& words);
enum class Needs { Game, Nothing };
bool AddPlayCommand(std::string_view name, PlayCommand command, Needs needs = Needs::Game);

/// Defines a command, whose body sees `play` and `words`. The longest name that a line starts with wins.
///
///     PLAY_COMMAND("wait scene") { play.WaitUntil(...); }
#define PLAY_COMMAND(name, ...)                                                   \
    static void NAME_FOR_LINE(Command)(Playtest&, const Words&);                  \
    [[maybe_unused]] static const bool NAME_FOR_LINE(added) =                     \
        AddPlayCommand(name, &NAME_FOR_LINE(Command) __VA_OPT__(, ) __VA_ARGS__); \
    static void NAME_FOR_LINE(Command)([[maybe_unused]] Playtest & play, [[maybe_unused]] const Words& words)
