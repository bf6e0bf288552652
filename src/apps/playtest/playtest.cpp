/*
 * Runs script lines against one Application and turns what goes wrong in a line into a PlayFailure
 * that names it. RunFile reads a script for RunScript, which gives its lines one by one to Run;
 * Run finds the command in the table that AddPlayCommand fills, launches the game if need be,
 * calls the command and checks the log. Game time moves through Step, which Wait and WaitUntil
 * repeat. Hear collects log lines under logMutex, and FindInLog and CheckLog use them up.
 */
#include "apps/playtest/playtest.h"

#include <fstream>
#include <sstream>

#include "engine/base/maths.h"

namespace {
constexpr int32_t DeepestInclude = 16;
constexpr size_t MostRememberedLines = 20'000;

struct Command {
    PlayCommand run;
    Needs needs;
};

// Built on first use, because commands add themselves during static initialisation, whose order
// across source files is not fixed.
std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}
}  // namespace

bool AddPlayCommand(std::string_view name, PlayCommand command, Needs needs) {
    return Commands().emplace(name, Command{command, needs}).second;
}

Playtest::Playtest(LaunchOptions options, int32_t framesPerSecond, std::ostream& output)
    : options(std::move(options)),
      framesPerSecond(framesPerSecond),
      output(output),
      listener([this](Log::Level level, std::string_view line) { Hear(level, line); }) {}

// Members are destroyed in reverse order, so without this the listener and the log lines would go
// before the game does.
Playtest::~Playtest() { application.reset(); }

void Playtest::RunFile(const std::filesystem::path& script) {
    const std::ifstream file(script);
    if (!file || std::filesystem::is_directory(script)) Fail("cannot read " + script.string());
    // The first script runs at depth 0, so sixteen may nest and a seventeenth fails.
    if (includeDepth >= DeepestInclude) Fail(script.string() + " includes itself");
    std::ostringstream text;
    text << file.rdbuf();

    const auto outerFolder = std::exchange(scriptFolder, script.parent_path());
    ++includeDepth;
    RunScript(text.view(), script.string());
    --includeDepth;
    scriptFolder = outerFolder;
}

void Playtest::RunScript(std::string_view script, const std::string& name) {
    int32_t number = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        try {
            Run(line);
        } catch (const std::exception& error) {
            // Includes wrap one another's messages: the including line comes first, then the
            // included one, then the reason.
            Fail(fmt::format("{}:{}: {}\n{}", name, number, Trim(line), error.what()));
        }
    }
}

void Playtest::Run(std::string_view line) {
    const Words words = Words::Parse(line);
    if (words.Size() == 0) return;

    const Command* command = nullptr;
    size_t length = 0;
    std::string name;
    // Joins leading words until a quoted one and remembers the longest match: `wait scene Main 5`
    // matches `wait`, then `wait scene`, and leaves `Main 5` as its words. A miss does not end the
    // search, since a longer name may still match.
    for (size_t i = 0; i < words.Size() && !words.IsQuoted(i); ++i) {
        name += (i > 0 ? " " : "") + words.Text(i);
        if (const auto found = Commands().find(name); found != Commands().end()) {
            command = &found->second;
            length = i + 1;
        }
    }
    if (!command) Fail("there is no such command");
    if (command->needs == Needs::Game) Launch();
    command->run(*this, words.After(length));
    CheckLog();
}

void Playtest::Launch() {
    if (application) return;
    application = std::make_unique<Application>(options);
    Step();
}

void Playtest::Stop(bool cleanly) {
    if (application && cleanly) application->Quit();
    application.reset();
    // Checked after the game is gone, so that errors logged while closing count too.
    CheckLog();
}

// The game must be running, as the pointer is not checked; a command that steps therefore needs
// Needs::Game.
void Playtest::Step() {
    if (beforeStep) beforeStep();
    application->Step(FrameSeconds());
    if (afterStep) afterStep(*application);
    CheckLog();
}

void Playtest::Wait(double seconds) {
    // Part of a frame counts as a whole one. The small deduction absorbs rounding: 0.07 s at 100
    // frames a second comes to 7.000000000000001, which would otherwise give 8 frames instead of
    // 7.
    for (int32_t frames = CeilToInt(seconds * framesPerSecond - 1e-6); frames > 0; --frames) Step();
}

void Playtest::WaitUntil(const std::function<bool()>& condition, double limitSeconds, std::string_view what) {
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // once more after the last.
    for (int32_t framesLeft = CeilToInt(limitSeconds * framesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0) Fail(fmt::format("waited {} s for {}", limitSeconds, what));
        Step();
    }
}

void Playtest::Fail(const std::string& reason) { throw PlayFailure(reason); }

void Playtest::Hear(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    logLines.emplace_back(line);
    if (logLines.size() > MostRememberedLines) logLines.pop_front();
    if (level == Log::Level::Error) errors.emplace_back(line);
}

bool Playtest::FindInLog(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    const auto found = std::ranges::find_if(logLines, [text](const std::string& line) { return Contains(line, text); });
    if (found == logLines.end()) return false;
    // Drops the line found and those before it, so that the next search cannot find them again.
    logLines.erase(logLines.begin(), found + 1);
    return true;
}

void Playtest::CheckLog() {
    const std::scoped_lock lock(logMutex);
    // Emptied as it is read, so that an error is judged once.
    for (const std::string& error : std::exchange(errors, {})) {
        const auto excuses = [&](const std::string& text) { return Contains(error, text); };
        if (std::ranges::none_of(allowed, excuses)) Fail("error in the log: " + error);
    }
}
