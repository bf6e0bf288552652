/*
 * Drives the debug panel's options object and reads the effect where it lands: in the settings
 * records, the HTTP base address, the platform services and the player's progress. An option
 * either goes through a save and survives Restart(), or lives in memory and falls back to its
 * default. Actions such as ChangeApiHost() take no argument and work on what an earlier setter
 * stored, so the setter has to come first.
 */
#include "game/devtools/options/debug_panel_options.h"

#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/online/http/http_utils.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "platform/services/desktop.h"
#include "platform/services/haptics.h"
#include "support/game_test.h"

namespace {

using VeltoHttpService::HttpUtils;
using DebugPanelOptionsTest = GameTest;

CommonSettings& Common() { return CommonSettingsManager::CommonSettingsInstance(); }
DebugPanelOptions& Options() { return DebugPanelOptions::Instance(); }

TEST_F(DebugPanelOptionsTest, ScaledOptionsShowAndTakeTheirOwnUnits) {
    struct Case {
        // Pointers to members let one loop run each option's field, getter and setter, so a new
        // scaled option needs just a row.
        float CommonSettings::*stored;
        float (DebugPanelOptions::*get)() const;
        void (DebugPanelOptions::*set)(float);
        float storedValue, shown, written, storedAfter;
    };
    // The panel shows the stored value times a factor and divides by it on writing. The factors
    // are 10, 5, 2.5 and 2.5: a stored sensitivity of 2.4 shows as 12, and a written 20 is stored
    // as 4.
    const Case cases[] = {
        {&CommonSettings::swipeAccelerationLogBase, &DebugPanelOptions::SwipeLogBase,
         &DebugPanelOptions::SetSwipeLogBase, 2, 20, 50, 5},
        {&CommonSettings::Sensitivity, &DebugPanelOptions::Sensitivity, &DebugPanelOptions::SetSensitivity, 2.4f, 12,
         20, 4},
        {&CommonSettings::CounterDragPower, &DebugPanelOptions::CounterDragPower,
         &DebugPanelOptions::SetCounterDragPower, 4, 10, 25, 10},
        {&CommonSettings::CounterDragFallOffSpeed, &DebugPanelOptions::CounterDragFallOff,
         &DebugPanelOptions::SetCounterDragFallOff, 6, 15, 5, 2},
    };
    for (const Case& option : cases) {
        // Writing the field directly tests the getter's conversion apart from the setter's; two
        // matching mistakes would cancel out in a round trip.
        Common().*option.stored = option.storedValue;
        EXPECT_FLOAT_EQ((Options().*option.get)(), option.shown);
        (Options().*option.set)(option.written);
        EXPECT_FLOAT_EQ(Common().*option.stored, option.storedAfter);
    }
}

TEST_F(DebugPanelOptionsTest, PersistedOptionsAreSavedAndAnnouncedWhileOthersStayInMemory) {
    LoadGameScene("- SceneSettings: {}");
    std::vector<std::string> changed;
    int32_t announcements = 0;
    Options().PropertyChanged.Subscribe(WholeRun(), [&](const std::string& name) { changed.push_back(name); });
    SceneSettings::DataChanged->Subscribe(WholeRun(), [&] { ++announcements; });

    // These three raise PropertyChanged but neither save nor announce, which is why they are back
    // at Abort, 0 and an empty string after the restart.
    Options().SetCrashMode(DebugPanelOptions::CrashKind::FatalError);
    Options().SetChosenLevelId(7);
    Options().SetHostUrlString("https://elsewhere.test");
    EXPECT_FALSE(WasLogged("Settings Saved"));
    EXPECT_EQ(announcements, 0);

    Options().SetActivateDynamicDifficulty(false);
    EXPECT_TRUE(WasLogged("Settings Saved"));
    EXPECT_EQ(announcements, 2) << "the save announces the change, and so does the option";
    EXPECT_THAT(changed,
                testing::ElementsAre("CrashMode", "ChosenLevelId", "HostUrlString", "ActivateDynamicDifficulty"));

    // The restart drops what is held in memory, so the false read back below must come from the
    // save.
    Restart();
    EXPECT_FALSE(Common().activateDynamicDifficulty);
    EXPECT_EQ(Options().CrashMode(), DebugPanelOptions::CrashKind::Abort);
    EXPECT_EQ(Options().ChosenLevelId(), 0);
    EXPECT_EQ(Options().HostUrlString(), "");
}

TEST_F(DebugPanelOptionsTest, OnlyAPlainBaseAddressMayReplaceTheBackends) {
    const std::string builtIn = HttpUtils::BASE_URL_DEFAULT();
    Options().SetHostUrlString("https://staging.example.org:8443/api/v2");
    Options().ChangeApiHost();
    EXPECT_EQ(HttpUtils::BASE_URL(), "https://staging.example.org:8443/api/v2");

    // Each address breaks one rule: another scheme, a user name, a query, a fragment, a space, no
    // host, a port above 65535, no scheme, and dot segments in the path, one of them escaped. The
    // staging address must stand after each, so a refusal neither replaces the base nor resets it.
    for (const char* typed :
         {"ftp://example.org", "https://user:pw@example.org", "https://example.org/a?token=", "https://example.org#x",
          "https://exa mple.org", "https://:80", "http://host:99999", "example.org", "https://host/../%2e"}) {
        Options().SetHostUrlString(typed);
        Options().ChangeApiHost();
        EXPECT_EQ(HttpUtils::BASE_URL(), "https://staging.example.org:8443/api/v2") << typed;
    }
    EXPECT_TRUE(WasLogged("Refused a base address"));

    // An empty field is not refused like the addresses above: it brings back the built-in base.
    Options().SetHostUrlString("");
    Options().ChangeApiHost();
    EXPECT_EQ(HttpUtils::BASE_URL(), builtIn);
    EXPECT_TRUE(WasLogged("Base Url: " + builtIn));
}

TEST_F(DebugPanelOptionsTest, ActionsReachTheServicesTheyName) {
    using platform::Haptics::Pattern;
    std::vector<Pattern> felt;
    // The subscription comes before the first call, and the list keeps the order, so a swapped
    // pattern fails as well as a missing one.
    platform::Haptics::Played->Subscribe(WholeRun(), [&](Pattern pattern) { felt.push_back(pattern); });
    Options().PlayVibrate();
    Options().PlayVibratePeek();
    Options().PlayVibrateNope();
    Options().PlayVibratePop();
    EXPECT_THAT(felt, testing::ElementsAre(Pattern::Vibration, Pattern::Peek, Pattern::Nope, Pattern::Pop));

    Options().ChangeMaxFps30();
    EXPECT_EQ(Time::FrameRateCap(), 30);
    Options().ChangeMaxFps60();
    EXPECT_EQ(Time::FrameRateCap(), 60);

    // With no token, an empty clipboard would match and the copy would prove nothing.
    ASSERT_FALSE(HttpUtils::GetToken().empty());
    Options().CopyToken();
    EXPECT_EQ(platform::Desktop::Clipboard(), HttpUtils::GetToken());

    const Ref<Managers::StatisticsManager> statistics = Managers::StatisticsManager::Instance();
    // The statistics and card counts are read first and compared as differences, so the checks
    // hold whatever the profile starts with.
    const int32_t xp = statistics->GetInteger("TotalGainedXP");
    Options().GainXp1M();
    EXPECT_EQ(statistics->GetInteger("TotalGainedXP"), xp + 100000);
    const int32_t logins = statistics->GetInteger("WeeklyLoginRewardsReceived");
    Options().GainNextDaily();
    EXPECT_EQ(statistics->GetInteger("WeeklyLoginRewardsReceived"), logins + 1);

    const auto card = Game::Inventory::ItemHelper::GetWeaponCards(Game::Inventory::Item::ItemGrade::Tier1).front();
    const int32_t cards = Game::Inventory::GeneralInventory::FindItemCount(*card);
    Options().GiveWeaponCards();
    EXPECT_EQ(Game::Inventory::GeneralInventory::FindItemCount(*card), cards + 100);

    auto& progress = *Game::Levels::LevelProgressManager::Instance();
    // One flag and one counter are set by hand so that the reset has something to undo.
    progress.bridgeTutorialCompleted = true;
    progress.tutorialPart2Completed = 1;
    Options().ResetTutorial();
    EXPECT_FALSE(progress.beachTutorialCompleted || progress.bridgeTutorialCompleted);
    EXPECT_EQ(progress.tutorialPart1Completed + progress.tutorialPart2Completed, 0);
}

}  // namespace
