/*
 * Exercises the smaller platform services: preferences, account secret, settings, crash reports,
 * analytics, notifications and ads. Most tests write something, end the run with Relaunch or the
 * harsher KillAndRelaunch, and check what the next run finds in the data folder. Time is moved by
 * hand through steps and the wall clock, and outcomes are chosen through Surroundings, so nothing
 * depends on real waiting.
 */
#include "engine/scene/phase.h"
#include "platform/services/account_secret.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/crash_reports.h"
#include "platform/services/device.h"
#include "platform/services/local_notifications.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/surroundings.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesSurviveAKillWithTheirKinds) {
    const std::string device = Device::UniqueId();
    // A line break, a quote and a letter outside ASCII would each expose faulty escaping or
    // encoding in the stored file.
    Preferences::SetString("name", "7\n\"é");
    Preferences::SetInt("count", -1);
    Preferences::SetFloat("level", 2);
    Preferences::SetString("dropped", "");
    Preferences::Delete("dropped");
    KillAndRelaunch();
    EXPECT_EQ(Preferences::GetString("name"), "7\n\"é");
    EXPECT_EQ(Preferences::GetInt("count"), -1);
    EXPECT_EQ(Preferences::GetFloat("level"), 2);
    // The text begins with a 7, yet reading it as an integer must give the default: kinds are not
    // converted.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::Has("dropped"));

    Preferences::DeleteAll();
    KillAndRelaunch();
    EXPECT_FALSE(Preferences::Has("name"));
    // The device id is not a preference, so deleting them all must leave it unchanged.
    EXPECT_EQ(Device::UniqueId(), device);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideBeforeAnythingOverwritesThem) {
    // The first is cut off in the middle of a string; the second is valid JSON but an array where
    // named values are needed.
    for (const char* damage : {"{\"token\":\"sec", "[1]"}) {
        WriteFile(DataFolder::Root() / "preferences", damage);
        Relaunch();
        // Setting a value makes the service store preferences again, which must not cost the
        // damaged text.
        Preferences::SetInt("fresh", 1);
    }
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Logs()))
        kept.push_back(ReadFile(file).value());
    // Directory order is unspecified, hence the unordered match. It also demands that the second
    // damaged file did not replace the first.
    EXPECT_THAT(kept, testing::UnorderedElementsAre("{\"token\":\"sec", "[1]"));
}

TEST_F(PlatformTest, TheAccountSecretIsRandomOwnerOnlyAndKeptByItsFolderAlone) {
    const std::string secret = AccountSecret();
    const std::filesystem::path file = DataFolder::Root() / "account";
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    KillAndRelaunch();
    EXPECT_EQ(AccountSecret(), secret);

    // Nothing that another user of the machine can read leads to it: another folder of the same user has another.
    const TemporaryFolder elsewhere;
    // The new folder counts only from the next launch, so the secret is compared after Relaunch.
    options.dataFolder = elsewhere.Path();
    Relaunch();
    EXPECT_NE(AccountSecret(), secret);

    options.dataFolder = dataFolder.Path();
    // A truncated object, an id of the wrong type and plain text: each must lead to a new secret,
    // not to an error or an empty one.
    for (const char* damage : {"{\"id\":\"", "{\"id\":7}", "not json"}) {
        WriteFile(file, damage);
        Relaunch();
        const std::string remade = AccountSecret();
        EXPECT_EQ(remade.size(), 64u) << damage;
        EXPECT_NE(remade, secret) << damage;
        // A kill gives no chance to save on the way out, so the replacement must already be on
        // disk when it is first handed out.
        KillAndRelaunch();
        EXPECT_EQ(AccountSecret(), remade) << damage;
    }
    std::filesystem::remove(file);
    Relaunch();
    EXPECT_EQ(AccountSecret().size(), 64u);

    // A social account takes precedence over the secret in the folder, and does so at once,
    // without a relaunch.
    Surroundings::Current().socialAccount = "a named account";
    EXPECT_EQ(AccountSecret(), "a named account");
}

TEST_F(PlatformTest, TheEnvironmentOverridesASetting) {
    // The variable is the setting's name in capitals with a prefix, savePassword becoming
    // SAVE_PASSWORD. It is set in mid-run, so Get has to look at the environment on each call.
    setenv("ASHFALL_SAVE_PASSWORD", "other", 1);
    EXPECT_EQ(Config::Get("savePassword"), "other");
    unsetenv("ASHFALL_SAVE_PASSWORD");
    EXPECT_EQ(Config::Get("savePassword").size(), 10u);
    EXPECT_THROW(Config::Get("misspelt"), ContentError);
}

TEST_F(PlatformTest, WhatACallbackThrowsReachesTheCrashReportsWithItsContext) {
    RunPhase(Phase::Platform);
    CrashReports::SetKey("scene", "MBridge");
    // Thrown from a later frame rather than from the test body, so the exception must be caught by
    // whatever runs callbacks and Step returns normally.
    CallNextFrame(WholeRun(), [] { throw std::runtime_error("jammed"); });
    Step();
    EXPECT_TRUE(TakeError("jammed"));
    EXPECT_THAT(ReadFile(DataFolder::Logs() / "crashes.jsonl").value(),
                AllOf(HasSubstr("jammed"), HasSubstr(R"("scene":"MBridge")")));
}

TEST_F(PlatformTest, AnEventLogStaysBoundedAndKeepsTheNewest) {
    // Fifty events of 100,000 characters make about 5 MB, twice what the folder may hold below, so
    // older records have to be dropped.
    for (int32_t index = 0; index < 50; ++index)
        ProductAnalytics::LogEvent("shot", {{"index", index}, {"padding", std::string(100'000, 'x')}});
    uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Logs())) bytes += file.file_size();
    EXPECT_LT(bytes, 2'500'000u);
    EXPECT_TRUE(Contains(ReadFile(DataFolder::Logs() / "analytics.jsonl").value(), R"("index":49)"));
}

TEST_F(PlatformTest, AnalyticsRecordsKeepTheirUserAcrossARestart) {
    ProductAnalytics::SetUserId("4021");
    ProductAnalytics::LogEvent("before");
    Relaunch();
    ProductAnalytics::LogEvent("after");
    KillAndRelaunch();
    // The user id was set only in the first run; this third run must still know it, even after a
    // kill.
    ProductAnalytics::LogEvent("after_a_kill");
    const std::string records = ReadFile(DataFolder::Logs() / "analytics.jsonl").value();
    for (const std::string_view event : {"before", "after", "after_a_kill"})
        EXPECT_THAT(records, HasSubstr(fmt::format(R"("event":"{}","userId":"4021")", event))) << event;
}

TEST_F(PlatformTest, ANotificationReplacesItsIdOutlivesTheRunAndIsDeliveredOnce) {
    const auto schedule = [](int32_t id, const std::string& title, double hours) {
        LocalNotifications::Schedule(
            {.id = id, .channel = "main", .title = title, .fireTime = DateTime::Now() + TimeSpan::FromHours(hours)});
    };
    LocalNotifications::RegisterChannel({"main"});
    schedule(-1, "replaced", 1);
    // Same id as the line before, so it takes that one's place and moves the time from one hour to
    // two.
    schedule(-1, "lives", 2);
    schedule(0, "cancelled", 1);
    schedule(1, "later", 9);
    LocalNotifications::Cancel(0);

    std::vector<std::string> delivered;
    // The advances add up to 1.5, 3 and 4.5 hours. The notification due at 2 arrives in the second
    // run and must not come again in the third; the one due at 9 stays pending.
    for (const double hours : {1.5, 1.5, 1.5}) {
        KillAndRelaunch();
        RunPhase(Phase::Platform);
        LocalNotifications::Delivered->Subscribe(
            WholeRun(), [&](const LocalNotifications::Notification& due) { delivered.push_back(due.title); });
        WallClock::Advance(TimeSpan::FromHours(hours));
        Step(5);
    }
    EXPECT_THAT(delivered, ElementsAre("lives"));
}

TEST_F(PlatformTest, OnlyAnAdWatchedToTheEndRewards) {
    // With game time stopped, as in a paused game, ads must still run to their end.
    Time::SetScale(0);
    Ads::Start("0123abcd");
    Step();
    std::string heard;
    Ads::Notified->Subscribe(WholeRun(), [&](const Ads::Notification& ad) { heard += NameOf(ad.notice) + " "; });
    const auto show = [&](Outcome outcome, double seconds) {
        heard.clear();
        Surroundings::Current().outcomes[StandIn::Ads] = outcome;
        Ads::Show(Ads::Format::RewardedVideo);
        // No notice may arrive from within Show; they come in later frames.
        EXPECT_EQ(heard, "");
        Wait(seconds);
        return heard;
    };
    EXPECT_EQ(show(Outcome::Cancel, 4), "Opened Started Closed ");
    EXPECT_EQ(show(Outcome::Fail, 4), "ShowFailed ");
    // At 2.9 seconds the ad is still playing. The further 0.2 brings it to 3.1, past its end, and
    // heard keeps growing because only show clears it.
    EXPECT_EQ(show(Outcome::Succeed, 2.9), "Opened Started ");
    Wait(0.2);
    EXPECT_EQ(heard, "Opened Started Ended Rewarded Closed ");
}

}  // namespace
}  // namespace platform
