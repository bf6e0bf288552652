/*
 * Checks the file side of the log from outside, by writing a line and then reading the file back
 * from disk. One test polls while the process lives on, and the other ends a child process in
 * several ways and reads what it left. Parent and child must arrive at the same file name, which
 * is why names carry a tag passed down through the environment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/log_file.h"

namespace {

namespace fs = std::filesystem;

// A file that does not exist yet reads as an empty string, so callers can poll before the first
// write.
std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The same in a death test's child, which runs the test again in a process of its own.
const std::string& RunTag() {
    static const std::string tag = [] {
        constexpr const char* Key = "ASHFALL_LOG_TEST_TAG";
        // The first process finds nothing, stores its own process id and uses that; a child
        // inherits the variable and returns here with its parent's id.
        if (const char* inherited = std::getenv(Key)) return std::string(inherited);
        setenv(Key, std::to_string(getpid()).c_str(), 0);
        return std::string(std::getenv(Key));
    }();
    return tag;
}

fs::path FreshLog(std::string_view name) {
    const fs::path file = fs::temp_directory_path() / fmt::format("ashfall-log-{}-{}.log", name, RunTag());
    fs::remove(file);
    return file;
}

TEST(LogFile, AQuietLineReachesTheFileWithinAboutASecond) {
    const fs::path file = FreshLog("quiet");
    Log::WriteToFile(file);
    Log::Info("a line and then silence");
    // Generous against a loaded machine; before, the line waited for a warning or for the exit.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Contents(file).find("a line and then silence") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(Contents(file).find("a line and then silence\n"), std::string::npos);
    Log::WriteToFile({});
    fs::remove(file);
}

TEST(LogFile, TheLastLinesSurviveEveryWayTheProcessEnds) {
    // This style starts the test program anew for the child, which walks through this test from
    // its top and so calls FreshLog itself before writing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Ending {
        std::string_view name;
        void (*end)();
    };
    const Ending endings[] = {
        {"exit", [] { std::exit(3); }},
        {"abort", [] { std::abort(); }},
        {"segv", [] { std::raise(SIGSEGV); }},
        {"hangup", [] { std::raise(SIGHUP); }},
    };
    for (const Ending& ending : endings) {
        const fs::path file = FreshLog(ending.name);
        // The empty pattern accepts any error output. Exit code 3 counts as a death because it is
        // not zero.
        EXPECT_DEATH(
            {
                Log::WriteToFile(file);
                Log::Info("last words before {}", ending.name);
                ending.end();
            },
            "")
            << ending.name;
        EXPECT_NE(Contents(file).find(fmt::format("last words before {}\n", ending.name)), std::string::npos)
            << ending.name;
        fs::remove(file);
    }
}

}  // namespace
