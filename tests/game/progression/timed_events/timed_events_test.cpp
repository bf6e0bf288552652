/*
 * Drives the timed event from the menu: the event's data arrives, the button and panel show it,
 * battles spend tries, and its end resets the record and pays prizes. The info manager holds the
 * current event, the menu manager follows its start and end, and the saved record keeps tries,
 * score and event name. Most tests write that record directly, then move the clock or open the
 * panel. Shifting the device's clock drives the countdowns, while the prize test advances the time
 * for the backend too.
 */
#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/settings/run_time_data.h"
#include "game/online/services/notification_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/timed_events/event_info_manager.h"
#include "game/progression/timed_events/event_menu_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/progression/timed_events/event_mission_ui.h"
#include "game/progression/timed_events/event_settings.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using UI::MainScreen::Popups::PopupManager;

/// The menu's event button and every popup of the menu, with the backend's running event known.
class TimedEventTest : public GameTest {
protected:
    TimedEventTest() { LoadMenu(); }

    // Waits for the event's data and then gives the menu one step to react, so tests start from a
    // settled button.
    void LoadMenu() {
        LoadMenuNodes();
        EXPECT_TRUE(WaitUntil([] { return EventInfoManager::Instance()->EventDataReady; }));
        Step();
    }
    // Kept apart from the waiting, because without a network the data would not arrive and
    // LoadMenu would fail.
    void LoadMenuNodes() {
        LoadGameScene(R"(
- use: popups/Root
  children:
    - {name: EventMissionPanel, use: events/EventMissionPanel, active: false}
    - {use: popups/SupportErrorPopup, active: false}
    - {use: popups/DailyRewards, active: false}
- use: events/EventButton)");
    }

    // Without a child name the text is read from the node itself, otherwise from a descendant of
    // that name.
    static std::string TextOf(std::string_view node, std::string_view child = "") {
        const Ref<SceneNode> found = Scenes::FindNode(node);
        return (child.empty() ? found : found->FindDescendant(child))->Get<Text>()->text;
    }
    static Ref<EventMissionUI> Panel() { return On<EventMissionUI>("EventMissionPanel"); }
    static bool PanelIsOpen() { return Scenes::FindNode("EventMissionPanel")->IsActive(); }
    // The live record, returned by reference so that tests can change it; LoadData is used where
    // the saved one matters.
    static EventMissionData& Record() { return EventMissionData::Data(); }
};

TEST(EventCountdown, ShowsOnlyTheLargestWholeUnit) {
    // Days and hours are cut down, so 53 hours read 2 Days and 200 minutes 3 Hours. Minutes go up:
    // 1230 seconds are 20.5 minutes and read 21. Zero and negative times still show 1 minute, and
    // the unit stays plural.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromHours(53), "2 Days"},
        {TimeSpan::FromMinutes(200), "3 Hours"},
        {TimeSpan::FromHours(1), "1 Hours"},
        {TimeSpan::FromSeconds(3599), "60 Minutes"},
        {TimeSpan::FromSeconds(1230), "21 Minutes"},
        {TimeSpan::FromSeconds(30), "1 Minutes"},
        {TimeSpan(), "1 Minutes"},
        {-TimeSpan::FromHours(30), "1 Minutes"},
    };
    for (const auto& [time, shown] : cases)
        EXPECT_EQ(EventMenuManager::ConvertTimeToReadableTime(time), shown) << time.TotalSeconds();
}

TEST_F(TimedEventTest, ADayGivesTheMultipliedTriesUpToTheCapAndABattleSpendsOne) {
    const auto settings = Assets::Load<EventSettings>("ScriptObjects/EventSettings");
    // The settings asset is changed in place below, so its shipped values are copied first and put
    // back at the end.
    const EventSettings shipped = *settings;
    struct Case {
        int32_t start, max, multiplier;
        const char* firstDay;
    };
    // A multiplier of 2 turns 3 of 5 into 6 of 10. In the second row the start of 5 is above the
    // cap, so 3 are given.
    for (const Case& day : {Case{3, 5, 2, "DAILY TRIES 6/10"}, Case{5, 3, 1, "DAILY TRIES 3/3"}}) {
        settings->startEventEnergy = day.start;
        settings->maxEventEnergy = day.max;
        settings->eventTriesMultiplier = day.multiplier;
        // Without a saved record the next opening counts as a first day.
        EventMissionData::DeleteSave();
        EventMenuManager::Instance()->UpdateEventComponents();
        PopupManager::Instance()->OpenEventPanelPopup();
        EXPECT_EQ(TextOf("Tries", "Label"), day.firstDay);
        PopupManager::Instance()->ClosePopup();
    }

    // One try is left and a day passes. The second row's settings still apply, so the new day
    // fills up to 3.
    Record().CurrentEventEnergy = 1;
    WallClock::ShiftDevice(TimeSpan::FromDays(1));
    PopupManager::Instance()->OpenEventPanelPopup();
    EXPECT_EQ(TextOf("Tries", "Label"), "DAILY TRIES 3/3");
    *settings = shipped;
}

TEST_F(TimedEventTest, WithoutTriesTheBattleIsLockedAndTheAdsTryCostsNone) {
    // Marks today's tries as already given; otherwise opening the panel could refill the 0 set
    // below.
    Record().LastCheckDateTime = DateTime::Now();
    Record().OverflowEnergy = true;
    Record().CurrentEventEnergy = 0;
    PopupManager::Instance()->OpenEventPanelPopup();
    EXPECT_FALSE(Scenes::FindNode("Fight")->Get<Button>()->interactable);
    EXPECT_TRUE(Scenes::FindNode("AdTry")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("Tries")->IsActive());

    // The try earned by the ad leads straight into the battle, so the saved count stays at 0 and
    // does not fall below it.
    Panel()->RewardEventAD();
    ASSERT_TRUE(WaitForScene("MEvent"));
    EXPECT_EQ(EventMissionData::LoadData()->CurrentEventEnergy, 0);
    EXPECT_TRUE(RunTimeDataManager::RTDInstance().EnteringEventLevel);
}

TEST_F(TimedEventTest, AnEventSceneTheGameDoesNotKnowIsNeverLoaded) {
    Record().CurrentEventEnergy = 4;
    // The scene name comes with the event data. A mission that is no event scene, a path and an
    // empty name must all be turned down.
    for (const char* scene : {"MBridge", "../scenes/MEvent", ""}) {
        EventInfoManager::CurrentEventData()._eventSceneName = scene;
        Panel()->LoadBattle();
        // Gives a wrongly started load time to show before the active scene is checked. A refused
        // battle must not cost a try either.
        Step(3);
        EXPECT_EQ(Scenes::ActiveName(), "Test") << scene;
        EXPECT_EQ(Record().CurrentEventEnergy, 4) << scene;
    }
}

TEST_F(TimedEventTest, ANewEventResetsTheRecordAndTheSameOneKeepsItAcrossARestart) {
    Record().CurrentEventEnergy = 9;
    Record().EventXP = 700;
    Record().OverflowEnergy = true;
    // The stored name differs from the running event's, which is what makes the record count as
    // belonging to another event.
    Record().CurrentEventName = "Old";
    EventMissionData::Save();
    EventMenuManager::Instance()->UpdateEventComponents();
    // Tries, score and overflow flag all start anew: the 9 tries become 2.
    EXPECT_EQ(Record().CurrentEventEnergy, 2);
    EXPECT_EQ(Record().EventXP, 0);
    EXPECT_FALSE(Record().OverflowEnergy);

    Record().EventXP = 1234;
    EventMissionData::Save();
    // After the restart the stored name matches the event, so the score of 1234 has to survive.
    Restart();
    LoadMenu();
    EXPECT_EQ(Record().EventXP, 1234);
    EXPECT_EQ(Record().CurrentEventName, EventInfoManager::CurrentEventData()._eventName);
}

TEST_F(TimedEventTest, NoEventClosesOnlyTheEventsOwnPanel) {
    PopupManager::Instance()->OpenDailyRewardPopup();
    // Another popup is open at this moment and must stay so, while the event button goes dead.
    EventInfoManager::Instance()->NoFurtherEvents();
    EXPECT_TRUE(Scenes::FindNode("DailyRewards")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("EventButton")->Get<Button>()->interactable);

    // Opened without an event, the panel asks for no board and builds no prizes.
    PopupManager::Instance()->OpenEventPanelPopup();
    Step(3);
    EXPECT_EQ(Scenes::FindNode("Tiers")->Children().size(), 0U);
    // Now the event's own panel is the open one, and the same call closes it.
    EventInfoManager::Instance()->NoFurtherEvents();
    EXPECT_FALSE(PanelIsOpen());
}

TEST_F(TimedEventTest, TheButtonTellsWhenTheServerDoesNotAnswer) {
    // Switched off before the nodes are loaded a second time, as the fixture has already loaded
    // the menu with a working network.
    platform::Surroundings::Current().network = platform::NetworkState::Off;
    LoadMenuNodes();
    EXPECT_TRUE(WaitUntil([] { return Scenes::FindNode("Offline")->IsActive(); }));
    EXPECT_FALSE(Scenes::FindNode("EventButton")->Get<Button>()->interactable);
    // The surroundings are shared, so the network is put back for whatever runs next.
    platform::Surroundings::Current().network = platform::NetworkState::On;
}

TEST_F(TimedEventTest, AnEndedEventIsAskedAboutAgainTenSecondsAfterItsEnd) {
    const DateTime end = EventInfoManager::CurrentEventData()._endDate;
    // Nine seconds past the end, the old data must still stand, and the 30 frames have to fit in
    // the second that remains.
    WallClock::ShiftDevice(end - DateTime::Now() + TimeSpan::FromSeconds(9));
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(EventInfoManager::Instance()->EventDataReady) << frame;
    }
    EXPECT_TRUE(EventMenuManager::Instance()->InEvent());
    // The time left is negative here, which the countdown shows as its smallest value.
    EXPECT_EQ(TextOf("Timer"), "1 Minutes");

    // Two more seconds pass the ten-second mark, and the data is dropped to be asked for again.
    WallClock::ShiftDevice(TimeSpan::FromSeconds(2));
    Step();
    EXPECT_FALSE(EventInfoManager::Instance()->EventDataReady);
}

TEST_F(TimedEventTest, DataOfALaterEventEndsTheRunningOneAndCountsDownToItsStart) {
    Record().EventXP = 900;
    const DateTime start = EventInfoManager::CurrentEventData()._startDate;
    // Sets the device to two hours before the start, so the event that was running now lies ahead.
    WallClock::ShiftDevice(start - DateTime::Now() - TimeSpan::FromHours(2));
    Step(2);
    EXPECT_FALSE(EventMenuManager::Instance()->InEvent());
    EXPECT_TRUE(WasLogged("EventEnded"));
    EXPECT_TRUE(Scenes::FindNode("SupportErrorPopup")->IsActive());
    EXPECT_EQ(Record().EventXP, 0);
    // A little less than two hours remain after the steps, and whole hours are cut down to 1.
    EXPECT_EQ(TextOf("Timer"), "1 Hours");
    EXPECT_FALSE(RunTimeDataManager::RTDInstance().isEventActive);

    PopupManager::Instance()->OpenEventPanelPopup();
    Step();
    EXPECT_EQ(TextOf("Clock", "Caption"), "Event starts in ");
    EXPECT_FALSE(Scenes::FindNode("Fight")->Get<Button>()->interactable);

    // One second beyond the start is enough to begin the event without new data.
    WallClock::ShiftDevice(TimeSpan::FromHours(2) + TimeSpan::FromSeconds(1));
    Step();
    EXPECT_TRUE(EventMenuManager::Instance()->InEvent());
    EXPECT_TRUE(WasLogged("EventStart"));
}

TEST_F(TimedEventTest, TheEventsEndResetsTheScoreAndTheTriesWithoutTheMultiplier) {
    Record().EventXP = 5000;
    Record().CurrentEventEnergy = 1;
    Panel()->OnEventEnd(EventInfoManager::CurrentEventData());
    EXPECT_EQ(Record().EventXP, 0);
    // Read from the save, this shows that the reset was stored too. The tries are the plain
    // starting number, while a new day would multiply it.
    EXPECT_EQ(EventMissionData::LoadData()->CurrentEventEnergy,
              Assets::Load<EventSettings>("ScriptObjects/EventSettings")->startEventEnergy);
    EXPECT_EQ(TextOf("SupportErrorPopup", "Message"), "You can find your rewards in the mailbox!");
}

TEST_F(TimedEventTest, ATopScoreIsPaidThroughTheInboxAsTheNextRoundBegins) {
    // A copy, because the current event is replaced by the next round while its name, end and
    // rewards are still needed.
    const EventData event = EventInfoManager::CurrentEventData();
    Record().EventXP = 1'000'000;
    // The score goes to the leaderboard before the event ends, and the wait gives the post time to
    // arrive.
    Managers::EventManager::Instance()->PostEventLeaderBoardData(Record().EventXP, 60);
    Wait(1);
    // The backend has to see the end as well, so time is advanced and not just the device shifted.
    // Eleven seconds lie past the ten after which the menu asks again.
    WallClock::Advance(event._endDate - DateTime::Now() + TimeSpan::FromSeconds(11));
    EXPECT_TRUE(WaitUntil([&] { return EventInfoManager::CurrentEventData()._eventName != event._eventName; }));
    EXPECT_EQ(Record().EventXP, 0);
    EXPECT_TRUE(Scenes::FindNode("EventButton")->Get<Button>()->interactable);

    std::vector<NotificationDto> messages;
    PagedNotificationInput page;
    // A large page, so the prize is not left on a later one.
    page.maxResultCount = 200;
    // The answer arrives later and is written into the local list, which the wait below watches.
    NotificationService::Instance()->GetAll(page, WholeRun(), [&](const auto& answer) { messages = answer.items; });
    ASSERT_TRUE(WaitUntil([&] { return !messages.empty(); }));
    // The prize is recognised by its title, the name of the event that ended.
    const auto prize = std::ranges::find(messages, event._eventName, &NotificationDto::Title);
    ASSERT_NE(prize, messages.end());
    EXPECT_EQ(prize->MessageType, MessageType::Reward);
    // Rewards are listed by place and separated by slashes; the top score earns the first.
    EXPECT_EQ(prize->Reward, Split(event._rewards, '/').at(0));
}

}  // namespace
