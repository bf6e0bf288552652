/*
 * Follows game events into three sinks: product analytics, the attribution service and the
 * realtime link to the backend. The first fixture plays against the running backend and reads the
 * realtime events out of its database, while the second keeps the realtime link down and works
 * from a small scene. Both compare whole parameter objects as text, so an extra or missing
 * parameter fails as well. One test reads the log file to see that neither the token nor the user
 * id is written there.
 */
#include <fstream>
#include <thread>

#include "engine/data/json.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/online/analytics/analytic_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/realtime/kyr_event.h"
#include "game/progression/event_hub/event_manager.h"
#include "platform/network/endpoints.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "server/database.h"
#include "support/analytics_log.h"
#include "support/game_test.h"

namespace {

using Analytics::AnalyticManager;
using Managers::EventManager;

std::string Compact(const Value& value) { return WriteJson(value); }

class AnalyticsFanOut : public GameTest {
protected:
    AnalyticsFanOut() {
        // The access token of the first launch is the one that the realtime link keeps for the run.
        Restart();
        userId = platform::Preferences::GetString("UserId");
    }

    /// The realtime events that the backend kept, as "user event" lines; the backend hears them on its own thread.
    std::vector<std::string> RealtimeReports(size_t atLeast) {
        std::vector<std::string> lines;
        // Up to 300 tries of 10 ms give the backend about three seconds. Each try reads all rows
        // afresh, hence the clear. On timeout the result is shorter than asked for, so callers
        // must check its size before indexing.
        for (int tries = 0; tries < 300 && lines.size() < atLeast; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines.clear();
            server::Database database(platform::DataFolder::Root() / "server" / "backend.sqlite");
            // A report without a user becomes a line starting with 0, which then fails the
            // comparison with the user id.
            for (const server::Row& row : database.Run(
                     "SELECT ifnull(user, 0), body FROM reports WHERE kind = 'tcp 9' AND body NOT LIKE '%app_%' "
                     "ORDER BY id"))
                lines.push_back(std::to_string(row.Integer(0)) + " " + row.Text(1));
        }
        return lines;
    }

    // The attribution sink is searched by token and not by event name, so tests translate the name
    // first.
    std::string Token(const std::string& name) { return AnalyticManager::Instance()->attributionTokens.at(name); }

    std::string userId;
};

TEST_F(AnalyticsFanOut, ABattlesEventsReachTheThreeSinksWithTheirParameters) {
    ASSERT_FALSE(userId.empty());
    const auto hub = EventManager::Instance();
    // The time becomes part of the event name, giving enemy_kill_30. Enemy types left unset here
    // must still be reported, as zeros.
    hub->InvokeEnemyKillEvent({.time = 30, .rifleman = 4, .tank = 1});
    hub->InvokeMissionExitFinishedSucceeded("MBeachLanding", 74);
    hub->InvokePowerUpUseEvent("MedicKit");
    hub->InvokePowerUpUseEvent("BombShower");

    const std::vector<Value> kills = AnalyticsNamed("analytics", "event", "enemy_kill_30");
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(
        Compact(kills[0]["parameters"]),
        R"({"enemy_type_flamethrower":0,"enemy_type_grenadier":0,"enemy_type_rifleman":4,"enemy_type_rocketeer":0,)"
        R"("enemy_type_sniper":0,"enemy_type_tank":1,"enemy_type_truck":0,"enemy_type_watercarrier":0})");
    const std::vector<Value> attributed = AnalyticsNamed("attribution", "token", Token("enemy_kill_30"));
    ASSERT_EQ(attributed.size(), 1u);
    // The attribution service receives text where product analytics receives a number: "4" against
    // 4.
    EXPECT_EQ(attributed[0]["callback"]["enemy_type_rifleman"].AsText(), "4");
    EXPECT_EQ(attributed[0]["partner"]["user_id"].AsText(), userId);

    // One mission exit makes two product events: level_end with a success flag, and
    // mission_exit_finished_success with the elapsed time.
    const std::vector<Value> ends = AnalyticsNamed("analytics", "event", "level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Compact(ends[0]["parameters"]), R"({"level_name":"MBeachLanding","success":"1"})");
    EXPECT_EQ(Compact(AnalyticsNamed("analytics", "event", "mission_exit_finished_success").at(0)["parameters"]),
              R"({"elapsed_time":74,"mission_code":"MBeachLanding"})");

    // Only three power-ups reach the attribution service, and only one of them with the user.
    EXPECT_EQ(AnalyticsNamed("analytics", "event", "power_up_use_MedicKit").size(), 1u);
    EXPECT_TRUE(
        AnalyticsNamed("attribution", "token", Token("power_up_use_BombShower")).at(0)["partner"].Members().empty());
    // An event that has no token must be held back, not sent with an empty one.
    EXPECT_TRUE(AnalyticsNamed("attribution", "token", "").empty());

    // Four calls above make four reports, in the order of the calls.
    const std::vector<std::string> reports = RealtimeReports(4);
    ASSERT_EQ(reports.size(), 4u);
    // The user id follows the event's own parameters in each report that is checked for it, with
    // the device model next.
    const std::string fixed = R"({"Name":"user_id","Value":")" + userId + R"(","Type":"float"})";
    EXPECT_THAT(reports[0],
                testing::StartsWith(userId + R"( {"Name":"enemy_kill_30","Parameter":[)"
                                             R"({"Name":"enemy_type_rifleman","Value":"4","Type":"float"},)"));
    EXPECT_THAT(reports[0], testing::HasSubstr(fixed + R"(,{"Name":"device_model","Value":")"));
    EXPECT_THAT(reports[1], testing::StartsWith(userId +
                                                R"( {"Name":"mission_exit_finished_success","Parameter":[)"
                                                R"({"Name":"mission_code","Value":"MBeachLanding","Type":"string"},)"
                                                R"({"Name":"elapsed_time","Value":"74","Type":"float"},)" +
                                                fixed));
    // The realtime event is named power_up_use for any power-up, while product analytics adds the
    // power-up to the name.
    EXPECT_THAT(reports[2], testing::StartsWith(userId + R"( {"Name":"power_up_use","Parameter":[)"));
}

TEST_F(AnalyticsFanOut, NoLogLineCarriesTheTokenOrTheUserId) {
    EventManager::Instance()->InvokeEnergyEarnEvent(1);
    // Passes the id itself as the event's value, so a handler that logs its parameters would be
    // caught.
    EventManager::Instance()->InvokeInitUserKeyEvent(userId);
    const std::string token = HttpUtils::GetToken();
    // An empty token is contained in every line and would make each one fail below.
    ASSERT_FALSE(token.empty());
    std::ifstream log(platform::DataFolder::Logs() / "ashfall.log");
    for (std::string line; std::getline(log, line);) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(token)));
        // The guest's chosen name holds the id, and that is the name, not the id.
        if (!Contains(line, "UserName")) EXPECT_THAT(line, testing::Not(testing::HasSubstr(userId))) << line;
    }
}

class AnalyticsMenu : public EngineTest {
protected:
    AnalyticsMenu() {
        // A port that nothing listens on: the link never comes up.
        platform::Endpoints::Current().realtimeTcpPort = 9;
        // Loaded after the port is changed, because the manager that comes with the scene must
        // already see the dead port.
        LoadScene("- {name: Analytics, use: core/Analytics}\n- {name: Play, use: ui/Button, with: {text: Play}}");
        manager = AnalyticManager::Instance();
        // Until the attempt fails, events are sent and refused with an error.
        for (int tries = 0; tries < 300 && KyrEvent::KyrEvent::Instance()->IsTcpConnect(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    Ref<AnalyticManager> manager;
};

TEST_F(AnalyticsMenu, MenuEventsGoToProductAnalyticsAlone) {
    manager->HandleScreenViewEvent({.screenName = "armory"});
    manager->HandleArmoryDirectionsEvent("armory_sniper_powerups");
    On<AnalyticButton>("Play")->OnPointerClick({});

    EXPECT_EQ(Compact(AnalyticsNamed("analytics", "event", "screen_view").at(0)["parameters"]),
              R"({"screen_class":"Test","screen_name":"armory","screen_tab":""})");
    // One direction gives two events when its name fits two keys: armory_sniper_powerups is
    // reported once under armory_sniper and once under armory_powerups.
    const std::vector<Value> directions = AnalyticsNamed("analytics", "event", "ArmoryDirection");
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_EQ(Compact(directions[0]["parameters"]), R"({"armory_sniper":"armory_sniper_powerups"})");
    EXPECT_EQ(Compact(directions[1]["parameters"]), R"({"armory_powerups":"armory_sniper_powerups"})");
    EXPECT_EQ(Compact(AnalyticsNamed("analytics", "event", "button_click").at(0)["parameters"]),
              R"({"button_name":"Play"})");
    EXPECT_EQ(AnalyticsSink("attribution").size(), 1u);  // the button's
}

TEST_F(AnalyticsMenu, ALinkThatNeverCameUpLosesOnlyTheRealtimeEvents) {
    // No UserId is stored yet, so the event reaches product analytics but not the attribution
    // service.
    manager->HandleEnergyEarn({.amount = 2});
    EXPECT_EQ(AnalyticsNamed("analytics", "event", "energy_earn").size(), 1u);
    EXPECT_TRUE(AnalyticsSink("attribution").empty()) << "no user is signed in";

    platform::Preferences::SetString("UserId", "1001");
    manager->HandleEnergyEarn({.amount = 2});
    // The sink accumulates over the test, so 2 means one event from each call. Attribution has
    // just one: the event from before the user id was stored is not sent later.
    EXPECT_EQ(AnalyticsNamed("analytics", "event", "energy_earn").size(), 2u);
    const std::vector<Value> attributed =
        AnalyticsNamed("attribution", "token", manager->attributionTokens.at("energy_earn"));
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(Compact(attributed[0]["callback"]), R"({"amount":"2"})");
    EXPECT_EQ(Compact(attributed[0]["partner"]), R"({"user_id":"1001"})");
}

}  // namespace
