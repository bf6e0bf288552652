/*
 * Plays the shipped game from launch by text script and judges it by what the script prints or by
 * how it fails. Every launch uses a temporary data folder, so the save of one run can be copied,
 * damaged and handed to the next. A failed step surfaces as PlayFailure, which Run turns into a
 * "FAILED" line for the tests to search for, while PlayedThroughTrouble takes it as the cue to
 * reconnect and retry. Together the tests cover repeatability, damaged files and a troubled
 * network.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/common/folders.h"
#include "apps/playtest/playtest.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "platform/storage/files.h"

namespace {
namespace fs = std::filesystem;

// Ends in a newline because callers append more commands straight after it; without it the next
// command would join the last line.
constexpr std::string_view Battle = R"(level 1
fight good
wait text "Accuracy Bonus"
restart
wait scene MainSceneNew
)";

/// The shipped game on `data`, from launch, as `ashfall-playtest` would run it.
class WholeGame {
public:
    explicit WholeGame(const fs::path& data, uint64_t seed = 1)
        : play({.contentFolders = {ShippedContentFolder()}, .dataFolder = data, .seed = seed}, 60, output) {
        Log::ShowInTerminal(std::nullopt);
    }

    /// What the script printed, then why it failed, if it did.
    std::string Run(std::string_view script) {
        // PlayFailure alone is caught, so any other exception still fails the test directly. The
        // text gathers over calls: a second Run would return the first one's output too.
        try {
            play.RunScript(script);
        } catch (const PlayFailure& failure) {
            output << "FAILED " << failure.what();
        }
        return output.str();
    }

    // Must stay declared before `play`, whose constructor is handed this stream: members are built
    // in order of declaration and destroyed in reverse.
    std::ostringstream output;
    Playtest play;
};

std::string PlayedOnce(const fs::path& data) {
    // The clock is held before the game is built, so launch already sees the fixed time. The two
    // prints then put the game data and statistics into the returned text, which makes comparing
    // texts compare the saves as well.
    WallClock::Hold(DateTime::FromParts(2026, 3, 4, 9, 0, 0, DateTime::Kind::Utc));
    return WholeGame(data, 7).Run(
        fmt::format("veteran\n{}print GameManager.gameData\nprint StatisticsManager._statistics\n", Battle));
}

TEST(WholeGame, TheSameSeedAndScriptGiveTheSameBattleAndTheSameSave) {
    // Two folders, so that the second run can't start from the first one's save.
    const TemporaryFolder first, second;
    const std::string once = PlayedOnce(first.Path());
    // Checked before the comparison, since two runs that failed alike would also be equal.
    EXPECT_THAT(once, testing::HasSubstr("battle MBeachLanding status=StateClear"));
    EXPECT_THAT(once, testing::Not(testing::HasSubstr("FAILED")));
    EXPECT_EQ(PlayedOnce(second.Path()), once);
}

constexpr std::string_view Remembered =
    "expect GameManager.gameData.levelSaveData.LevelSaveDatas[1].HighestPointsEarned > 0\n";

using Damage = std::function<std::string(const std::string&)>;

TEST(WholeGame, EachFileEmptiedCutShortOrJunkStillLeadsToTheMenu) {
    const TemporaryFolder played;
    // The game is a temporary, gone at the end of this statement, before its folder is copied.
    // ASSERT stops here because damaging the files of a failed run would prove nothing.
    ASSERT_THAT(WholeGame(played.Path()).Run(fmt::format("veteran\n{}", Battle)),
                testing::Not(testing::HasSubstr("FAILED")));
    const std::pair<const char*, Damage> damages[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"junk", [](const std::string& bytes) { return std::string(bytes.size(), '\x9c'); }},
    };
    std::vector<fs::path> files = {"preferences", "device", "notifications"};
    // Paths are kept relative to the data folder, so they can be joined to any copy of it.
    for (const auto& entry : fs::directory_iterator(played.Path() / "save"))
        files.push_back("save" / entry.path().filename());
    ASSERT_GE(files.size(), 8U);
    for (const fs::path& file : files) {
        for (const auto& [damage, change] : damages) {
            // A fresh copy for each pair of file and damage, so one launch meets exactly one bad
            // file.
            const TemporaryFolder copy;
            fs::copy(played.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            const fs::path damaged = copy.Path() / file;
            platform::WriteFile(damaged, change(*platform::ReadFile(damaged)));
            // A lost record starts afresh; the game itself comes back from the cloud copy, with its battle. A damaged
            // version clears everything, so the player starts again on the beach.
            const std::string check = file == "save/GameData" ? std::string(Remembered) : "";
            const std::string scene = file == "save/Version" ? "MBeachTutorial" : "MainSceneNew";
            EXPECT_THAT(WholeGame(copy.Path()).Run(fmt::format("wait scene {}\n{}", scene, check)),
                        testing::Not(testing::HasSubstr("FAILED")))
                << file << ' ' << damage;
        }
    }
}

/// Plays `script` with the network put in `state` before line `moment`. Where the game says that there is no
/// connection, the network comes back, the player retries, and the line is tried again.
std::string PlayedThroughTrouble(const std::vector<std::string>& script, size_t moment, std::string_view state) {
    const TemporaryFolder data;
    WholeGame game(data.Path());
    std::ostringstream failures;
    for (size_t line = 0; line < script.size(); ++line) {
        // Set once: after a recovery the network stays on for the remaining lines.
        if (line == moment) game.play.Run(fmt::format("network {}", state));
        try {
            game.play.Run(script[line]);
        } catch (const PlayFailure& failure) {
            // The first failure may be the trouble or a real fault. If the game shows no "No
            // connection", this expectation throws and both reasons are returned.
            try {
                game.play.Run("expect text \"No connection\"");
                game.play.Run("network on");
                game.play.Run("tap RetryButton");
                game.play.Run(script[line]);
            } catch (const PlayFailure& again) {
                return fmt::format("line {} ({}) then {}", line, failure.what(), again.what());
            }
        }
    }
    // Empty means that the script was played to its end.
    return "";
}

class TroubledBackend : public testing::TestWithParam<const char*> {};

TEST_P(TroubledBackend, NeverCrashesOrHangsTheGame) {
    const std::vector<std::string> script = {
        "veteran", "level 1",    "fight good", "wait text \"Accuracy Bonus\"", "restart", "wait scene MainSceneNew",
        "level 2", "fight poor",
    };
    // Eight lines and four network states make 32 games, with the trouble starting before a
    // different line in each game of a state.
    for (size_t moment = 0; moment < script.size(); ++moment)
        EXPECT_EQ(PlayedThroughTrouble(script, moment, GetParam()), "") << "before line " << moment;
}

INSTANTIATE_TEST_SUITE_P(WholeGame, TroubledBackend, testing::Values("off", "junk", "error", "slow 3"));

}  // namespace
