/*
 * Follows the save through launches, crashes, offline play and new builds, comparing three places:
 * the live record, the local file and the cloud copy. A test usually changes the live record,
 * saves it, then damages a file or relaunches and looks at which copy won. Local writes finish in
 * the background, and server answers take time, so the helpers flush or wait before they look.
 * Distinct coin amounts show where a record came from.
 */
#include "game/core/save/save_manager.h"

#include "game/core/save/build_settings.h"
#include "game/core/settings/common_settings.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/http/http_utils.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using Game::Levels::LevelProgressManager;
using Managers::SaveManager;
using Managers::StatisticsManager;
using enum SaveManager::SaveMode;

// The amount a fresh game begins with. The tests save other amounts, so finding this one means
// that the old progress was not loaded.
constexpr int32_t StartingCoins = 15000;

class SaveManagerTest : public GameTest {
protected:
    // Reads the file, not the live record, so it shows what a relaunch would find.
    static std::shared_ptr<UI::GameData> Written() { return SaveStore::Load<UI::GameData>("GameData"); }
    static int32_t& Coins() { return Save().topBarData->coins; }
    static int32_t BombShowers() { return Game::Inventory::GeneralInventory::Instance()->FindItemCount("Bomb Shower"); }
    static void Damage(std::string_view file) {
        // A write still under way could otherwise land after the junk and repair the file.
        SaveStore::Flush();
        platform::WriteFile(platform::DataFolder::Save() / file, "junk");
    }

    void SaveCoins(int32_t coins, bool toCloud = false) {
        Coins() = coins;
        SaveManager::SaveGameData(WithServerTimestamp, toCloud);
        // The save first asks the server for the time, so it is written only after the answer. The
        // wait covers that.
        Wait(0.2);
    }

    std::shared_ptr<UI::GameData> CloudCopy() {
        std::string state;
        UserStateService::Instance()->GetUserState(WholeRun(), [&](const UserStateDto& copy) { state = copy.state; });
        Wait(0.2);
        return SaveManager::DeserializeGameData(state);
    }

    void RestartAsVersionTwo(bool clearAll, std::vector<std::string> fieldsToClear = {}) {
        // The build settings must change after the relaunch and before the splash, because the
        // version check runs while the splash passes.
        Relaunch();
        const auto build = BuildSettings::Load();
        build->buildVersion = "2.0.0";
        build->clearAllDataOnStart = clearAll;
        build->specificDataToClear = std::move(fieldsToClear);
        PassSplash();
        // The new number must be stored by now, or the next launch would clear the data again.
        EXPECT_EQ(SaveStore::Load<BuildVersion>("Version")->buildNumber, "2.0.0");
    }
};

TEST_F(SaveManagerTest, TheFirstSaveHasDefaultsAndStarterItemsOnce) {
    // The second launch comes on top of the one made by the fixture, so starter items granted per
    // launch would show up as more than two.
    KillAndRelaunch();
    PassSplash();
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_EQ(BombShowers(), 2);
    EXPECT_EQ(Save().SettingsData->sensitivityValue, 3);
    EXPECT_FALSE(*SaveManager::DataCleared);
    SaveStore::Flush();
    // The whole file is a byte order mark followed by Base64 text.
    EXPECT_THAT(*platform::ReadFile(platform::DataFolder::Save() / "GameData"),
                testing::MatchesRegex("\xEF\xBB\xBF[A-Za-z0-9+/]+=*"));
}

// Files are written off the frame, so a frame never waits for the disk; but whoever reads one sees every write asked
// for before, the end of a run waits for them, and one that fails is still reported.
TEST_F(SaveManagerTest, AWriteOffTheFrameIsReadBackAtOnceOutlivesTheRunAndIsReportedWhenItFails) {
    const auto write = [](std::string_view file, std::string number) {
        BuildVersion version{.buildNumber = std::move(number)};
        SaveStore::Write(file, Reflect(version));
    };
    const auto read = [](std::string_view file) { return SaveStore::Load<BuildVersion>(file)->buildNumber; };
    write("Probe", "1");
    write("Probe", "2");
    EXPECT_EQ(read("Probe"), "2");
    write("Probe", "3");
    KillAndRelaunch();
    EXPECT_EQ(read("Probe"), "3");

    // A folder that is not empty takes the file's name, so the write cannot succeed.
    std::filesystem::create_directories(platform::DataFolder::Save() / "Blocked" / "inside");
    write("Blocked", "4");
    // Nothing is reported yet, because the write runs in the background. Exists waits for it, and
    // only then is the error there to take.
    EXPECT_FALSE(TakeError("writing a save file"));
    EXPECT_TRUE(SaveStore::Exists("Blocked"));
    EXPECT_TRUE(TakeError("writing a save file"));
    EXPECT_EQ(read("Probe"), "3");
}

TEST_F(SaveManagerTest, IsStampedByTheServerOrElseByTheDevice) {
    // With the device five hours ahead, the stamp reveals its source: a difference of 0 is the
    // server's time, 5 the device's.
    WallClock::ShiftDevice(TimeSpan::FromHours(5));
    const auto hoursAhead = [] { return (DateTime(Written()->lastSaveTime) - WallClock::World()).TotalHours(); };
    SaveCoins(1);
    EXPECT_NEAR(hoursAhead(), 0, 0.01);
    platform::Surroundings::Current().network = platform::NetworkState::Off;
    SaveCoins(2);
    EXPECT_NEAR(hoursAhead(), 5, 0.01);
}

TEST_F(SaveManagerTest, ASaveThatWaitsForTheServerSurvivesASceneChangeAndNeverWritesABlankRecord) {
    platform::Surroundings::Current().answerDelaySeconds = 3;
    // The helper waits 0.2 seconds and the answer takes 3, so the save is still pending when the
    // scene changes.
    SaveCoins(77);
    LoadGameScene();
    EXPECT_EQ(Coins(), 77);

    // The live record is swapped for a blank one while the answer is outstanding. A save that
    // simply wrote whatever was live on arrival would lose the 77 coins.
    Manager().gameData = std::make_shared<UI::GameData>();
    Wait(4);
    EXPECT_EQ(Written()->topBarData->coins, 77);
    LoadGameScene();
}

TEST_F(SaveManagerTest, TheCloudCopyCarriesTheSmallRecordsAndNothingGoesUpBeforeALoad) {
    SaveCoins(31, true);
    const auto cloud = CloudCopy();
    EXPECT_EQ(cloud->topBarData->coins, 31);
    EXPECT_TRUE(cloud->statisticsSaveData && cloud->objectiveSaveData && cloud->livesData);
    // Locally these records are left out of the main file. The cloud holds a single text, so they
    // have to travel inside it.
    EXPECT_FALSE(Written()->statisticsSaveData || Written()->objectiveSaveData || Written()->livesData);
    EXPECT_EQ(Written()->lastSaveTime.value, cloud->lastSaveTime.value);

    // A record not marked as loaded may hold mere defaults, so saving it is refused both locally
    // and in the cloud, and 31 stays in both.
    Save().isLoadedData = false;
    SaveCoins(32, true);
    EXPECT_EQ(CloudCopy()->topBarData->coins, 31);
    EXPECT_EQ(Written()->topBarData->coins, 31);
}

TEST_F(SaveManagerTest, JunkIsCopiedAsideAndTheCloudCopyComesBackWithTheTutorialsDone) {
    SaveCoins(4242, true);
    EXPECT_FALSE(Written()->statisticsSaveData);
    Damage("GameData");
    KillAndRelaunch();

    ASSERT_TRUE(WaitForScene("MainSceneNew"));
    Step();
    EXPECT_EQ(Coins(), 4242);
    // The tutorials count as done after a cloud restore, though this player never finished them
    // here.
    EXPECT_TRUE(Written()->levelSaveData->bridgeTutorialCompleted);
    // The damaged file has to be kept in the log folder before the restored save replaces it.
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(platform::DataFolder::Logs()),
                                    [](const auto& file) { return platform::ReadFile(file) == "junk"; }));
}

TEST_F(SaveManagerTest, JunkWithAnUnreadableCloudCopyStartsAFreshGame) {
    // With both copies unreadable, the launch must fall through to a new game, starter items
    // included, and not stop at the error.
    UserStateService::Instance()->SaveUserState({"{broken"});
    SaveCoins(1);
    Damage("GameData");
    KillAndRelaunch();
    PassSplash();
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_EQ(BombShowers(), 2);
}

// A launch that could not ask whether a cloud copy exists must not let the fresh game replace it later, even after
// another launch; when the backend answers that there is none, the fresh game goes up.
TEST_F(SaveManagerTest, JunkWhileTheBackendIsDownHoldsTheFreshGameBackFromTheCloudCopy) {
    using enum platform::NetworkState;
    // The first row runs while the backend keeps no copy yet.
    const struct {
        // Being offline, an error answer and a junk answer all leave it unknown whether a copy
        // exists, so they must hold uploads back alike.
        platform::NetworkState atLaunch;
        bool hadCopy;
    } rows[] = {{Off, false}, {Off, true}, {Error, true}, {Junk, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "network " << static_cast<int>(row.atLaunch) << ", copy " << row.hadCopy);
        if (row.hadCopy) SaveCoins(4242, true);
        Damage("GameData");
        {
            // These surroundings last across the relaunch and end with the scope, after which the
            // backend answers again.
            platform::LastingSurroundings down;
            down.network = row.atLaunch;
            KillAndRelaunch();
            Wait(3);
            LoadGameScene();
            ASSERT_EQ(Coins(), StartingCoins);
            // The local save works as usual while the upload is held back.
            SaveCoins(7, true);
            EXPECT_EQ(Written()->topBarData->coins, 7);
        }
        // The hold must be remembered on disk, as this launch starts with a working backend and a
        // readable local file.
        Restart();
        // With a copy in the cloud, the 5 must not go up; the game takes over the 4242 instead and
        // loads the main scene. With no copy, the backend says so and the 5 goes up.
        SaveCoins(5, true);
        if (row.hadCopy) {
            EXPECT_EQ(CloudCopy()->topBarData->coins, 4242);
            ASSERT_TRUE(WaitForScene("MainSceneNew"));
            Step();
            EXPECT_EQ(Coins(), 4242);
            // Once the copy is adopted the hold is over, so uploads work again.
            SaveCoins(4243, true);
        }
        EXPECT_EQ(CloudCopy()->topBarData->coins, row.hadCopy ? 4243 : 5);
    }
}

TEST_F(SaveManagerTest, AGoodSavePlayedOfflineGoesUpOnceTheBackendIsBack) {
    SaveCoins(11, true);
    {
        platform::LastingSurroundings down;
        down.network = platform::NetworkState::Off;
        // The local file is intact here, unlike in the test above, so being offline at launch must
        // not block later uploads.
        KillAndRelaunch();
        Wait(3);
        LoadGameScene();
        EXPECT_EQ(Coins(), 11);
        SaveCoins(12, true);
    }
    SaveCoins(13, true);
    EXPECT_EQ(CloudCopy()->topBarData->coins, 13);
}

TEST_F(SaveManagerTest, AdoptingACloudCopyBringsItsStatistics) {
    Coins() = 9;
    StatisticsManager::Instance()->SetInteger("TotalWins", 12);
    // The text is made while the game has 9 coins and 12 wins. Both are changed afterwards, so
    // these values can only come back from the text.
    const std::string cloudText = SaveManager::MakeCloudText(DateTime::Now());
    SaveCoins(1);
    StatisticsManager::Instance()->SetInteger("TotalWins", 0);

    SaveManager::LoadCloudSaveOnDemand(SaveManager::DeserializeGameData(cloudText));
    ASSERT_TRUE(WaitForScene("MainSceneNew"));
    Step();
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(StatisticsManager::Instance()->GetInteger("TotalWins"), 12);
    EXPECT_TRUE(LevelProgressManager::Instance()->beachTutorialCompleted);
}

TEST_F(SaveManagerTest, UnreadableSmallFilesCountAsMissing) {
    SaveCoins(5);
    Damage("CommonSettings");
    Damage("Managers.StatisticsManagerSaveData");
    KillAndRelaunch();
    PassSplash();
    EXPECT_EQ(CommonSettingsManager::CommonSettingsInstance().CurrentControlMode, ControlMode::Mouse);
    EXPECT_EQ(StatisticsManager::Instance()->GetInteger("SessionCycle"), 2);
    // Damage in the small files must not spread to the main save.
    EXPECT_EQ(Coins(), 5);
}

TEST_F(SaveManagerTest, ANewBuildClearsOnlyTheNamedFieldsAndSkipsUnknownNames) {
    Save().unlockedHeroes = {1, 2};
    SaveCoins(5);
    // The unknown name comes first on purpose: it has to be logged and skipped, and the field
    // after it still cleared.
    RestartAsVersionTwo(false, {"noSuchField", "unlockedHeroes"});
    EXPECT_THAT(Written()->unlockedHeroes, testing::IsEmpty());
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(WasLogged("noSuchField"));
}

TEST_F(SaveManagerTest, AFullClearAlsoForgetsWhatWasAlreadyLoaded) {
    const std::string token = HttpUtils::GetToken();
    StatisticsManager::Instance()->SetInteger("TotalWins", 12);
    SaveCoins(5);
    RestartAsVersionTwo(true);
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_EQ(BombShowers(), 2);
    // The token was already in memory, so deleting files alone would let the old one live on.
    EXPECT_NE(HttpUtils::GetToken(), token);
    // The restart reads the statistics from disk again. A 12 here would mean that the old values
    // were written back after the clear.
    Restart();
    EXPECT_EQ(StatisticsManager::Instance()->GetInteger("TotalWins"), 0);
}

TEST_F(SaveManagerTest, ADamagedVersionFileClearsEverything) {
    SaveCoins(5);
    // An unreadable version cannot be matched with the build, so it leads to a full clear even
    // though the main save is intact.
    Damage("Version");
    Restart();
    EXPECT_EQ(Coins(), StartingCoins);
}

}  // namespace
