#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "apps/common/folders.h"
#include "apps/playtest/playtest.h"
#include "engine/base/date_time.h"
#include "engine/data/settings.h"
#include "engine/data/yaml.h"
#include "server/local_backend.h"
#include "support/engine_test.h"

namespace {

/// A backend such as ashfall-server runs, which several games on their own folders reach by its address.
class SharedBackendTest : public testing::Test {
protected:
    explicit SharedBackendTest(server::SignUpAllowance signUps = {}) : backend(Options(signUps)) {}

    server::BackendOptions Options(server::SignUpAllowance signUps) const {
        const Value configuration = ReadYamlFile(ShippedContentFolder() / "config.yaml");
        return {.dataFolder = serverFolder.Path() / "server",
                .seed = server::ReadSeed(ShippedContentFolder() / "server.yaml"),
                .gameId = ReadSetting(configuration, "gameId"),
                .applicationKey = ReadSetting(configuration, "realtimeApplicationKey"),
                .now = [] { return WallClock::World().ToUnixSeconds(); },
                .signUps = signUps};
    }

    /// Runs the script as a player on a folder of their own; empty when it passes, else what went wrong.
    std::string Play(const TemporaryFolder& folder, std::string_view script) {
        std::ostringstream output;
        Playtest play({.contentFolders = {ShippedContentFolder()},
                       .dataFolder = folder.Path(),
                       .serverAddress = backend.Url(),
                       .seed = 1},
                      30, output);
        try {
            play.RunScript(script);
        } catch (const PlayFailure& failure) {
            return output.str() + failure.what();
        }
        return {};
    }

    TemporaryFolder serverFolder;
    server::LocalBackend backend;
};

TEST_F(SharedBackendTest, TwoPlayersSeeEachOtherOnTheBoards) {
    const TemporaryFolder first, second;
    const std::string rename = "tap ProfileButton\ntap EditNameButton\ntype \"{}\"\ntap ConfirmNameButton\nwait 1\n";
    EXPECT_EQ(Play(first, "veteran\n" + fmt::format(fmt::runtime(rename), "Ada")), "");
    // Both stand at the foot of the board, below the rivals.
    const std::string toTheFoot = "mouse at 640 300\nmouse wheel -30\nwait 0.5\n";
    EXPECT_EQ(Play(second, "veteran\n" + fmt::format(fmt::runtime(rename), "Bo") +
                               "tap BackButton\ntap RankingButton\nwait text \"Ironside\"\n" + toTheFoot +
                               "expect text \"Ada\"\n"),
              "");
    EXPECT_EQ(Play(first, "wait scene MainSceneNew\ntap RankingButton\nwait text \"Ironside\"\n" + toTheFoot +
                              "expect text \"Bo\"\n"),
              "");
}

TEST_F(SharedBackendTest, ASocialSignInOnASecondFolderOffersBothGamesAndRestoresTheChosenOne) {
    const TemporaryFolder first, second;
    const std::string signIn =
        "tap MenuButton\nwait 1.1\ntap AccountEntry\nwait scene AccountLogin\n"
        "wait tap FacebookButton\ntap FacebookButton\n";
    EXPECT_EQ(Play(first, "veteran\nset GameManager.gameData.topBarData.coins 4321\ncall GameManager.SaveGameData\n" +
                              signIn + "wait scene MainSceneNew\n"),
              "");
    EXPECT_EQ(
        Play(second, "veteran\n" + signIn +
                         "wait text \"A saved game was found\"\ntap LoadButton\nwait scene MainSceneNew\n"
                         "expect GameManager.gameData.topBarData.coins == 4321\nrestart\nwait scene MainSceneNew\n"
                         "expect GameManager.gameData.topBarData.coins == 4321\n"
                         "expect SaveProgressButton:active == false\n"),
        "");
}

TEST_F(SharedBackendTest, NoLineOfTheLogHoldsThePlayersIdOrToken) {
    const TemporaryFolder folder;
    EXPECT_EQ(Play(folder,
                   "veteran\nlevel 1\nfight good\nwait text \"Accuracy Bonus\"\nrestart\nwait scene MainSceneNew\n"
                   "tap RankingButton\nwait text \"Ironside\"\n"),
              "");
    const auto preferences = nlohmann::json::parse(std::ifstream(folder.Path() / "preferences"));
    const std::string id = preferences.at("UserId"), token = preferences.at("valdrakeTokenKey");
    ASSERT_FALSE(token.empty());
    const std::regex wholeId("(^|[^0-9])" + id + "([^0-9]|$)");
    std::ifstream log(folder.Path() / "logs" / "ashfall.log");
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines) {
        EXPECT_FALSE(std::regex_search(line, wholeId)) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    EXPECT_GT(lines, 100);
}

/// One that has just taken as many new players from this machine's address as it takes at once.
class BusySharedBackendTest : public SharedBackendTest {
protected:
    BusySharedBackendTest() : SharedBackendTest({.burst = 1, .everySeconds = 3600}) {}
};

TEST_F(BusySharedBackendTest, ANewPlayerIsToldToTryLaterWhileOneWithAnAccountPlays) {
    const TemporaryFolder first, second;
    EXPECT_EQ(Play(first, "veteran\n"), "");
    EXPECT_EQ(Play(second,
                   "wait text \"Too many new players\" 10\nexpect text \"Try again in a few minutes\"\n"
                   "expect no text \"No connection\"\n"),
              "");
    EXPECT_EQ(Play(first, "wait scene MainSceneNew\n"), "");
}

}  // namespace
