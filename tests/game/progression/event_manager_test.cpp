/*
 * Raises game events through the hub and records what scene listeners hear. Each listener node is
 * tied to a channel asset, and Hear adds a callback that appends a description of the payload to
 * one shared list. The tests then compare that list, so both the content and the order of calls
 * matter.
 */
#include "game/progression/event_hub/event_manager.h"

#include "game/core/channels/channels.h"
#include "support/game_test.h"

namespace {

using namespace GameEvents::Listeners;
using Managers::EventManager;

class EventManagerTest : public GameTest {
protected:
    template <class Listener, class Describer>
    void Hear(std::string_view node, Describer describe) {
        // The callback writes into this fixture's list and is subscribed for the whole run, so it
        // is meant for channels raised while the test is alive.
        On<Listener>(node)->eventResponse.Subscribe(
            WholeRun(), [this, describe](const auto& payload) { heard.push_back(describe(payload)); });
    }

    std::vector<std::string> heard;
};

TEST_F(EventManagerTest, TheKeptHubFillsModelsAndRaisesItsChannelsInLaterScenes) {
    LoadGameScene(R"(
- name: Ears
  ScreenViewListener: {gameEvent: ScriptObjects/Channels/ScreenViewEvent}
  InMissionListener: {gameEvent: ScriptObjects/Channels/MissionEnterEvent}
  VoidListener: {gameEvent: ScriptObjects/Channels/TutorialBeginEvent}
  NotificationEventListener: {gameEvent: ScriptObjects/Channels/NotificationEvent}
- EventManager: {eventManagerTemplate: core/EventHub})");
    Hear<ScreenViewListener>("Ears", [](const auto& view) { return view.screenName; });
    Hear<InMissionListener>("Ears", [](const auto& mission) { return mission.missionCode; });
    Hear<VoidListener>("Ears", [](const auto&) { return "tutorial"; });
    Hear<NotificationEventListener>("Ears", [](const auto& opened) { return opened.interactionTimeGap; });

    EventManager& hub = *EventManager::Instance();
    // A screen name is cut to 40 characters: 45 go in and 40 are heard.
    hub.InvokeScreenView(std::string(45, 'x'));
    hub.InvokeMissionEnter("MRidge");
    hub.InvokeMissionEnter("MBridge");
    hub.InvokeLoginEvent();
    hub.InvokeNotificationEvent("Linux", "chest", "yesterday");
    hub.InvokeNotificationEvent("Linux", "chest", "2001-01-01T00:00:00Z");
    // Two notification calls leave a single entry, a gap of -1.
    EXPECT_THAT(heard, testing::ElementsAre(std::string(40, 'x'), "MRidge", "MBridge", "tutorial", "-1"));
}

// First call: A switches D on, which joins the end of the list; B switches itself off yet is still
// heard; C moves up into B's place and is passed over; D is heard. That gives ABD. The second call
// finds A, C and D, which gives ACD.
TEST_F(EventManagerTest, ListenersAreCalledInOrderFromTheLiveList) {
    LoadGameScene(R"(
- {name: A, VoidListener: {gameEvent: ScriptObjects/Channels/LoginEvent, eventResponse: 'D:SetActive(true)'}}
- {name: B, VoidListener: {gameEvent: ScriptObjects/Channels/LoginEvent, eventResponse: 'B:SetActive(false)'}}
- {name: C, VoidListener: {gameEvent: ScriptObjects/Channels/LoginEvent}}
- {name: D, VoidListener: {gameEvent: ScriptObjects/Channels/LoginEvent}, active: false})");
    for (const char* name : {"A", "B", "C", "D"}) Hear<VoidListener>(name, [name](const auto&) { return name; });
    EventManager::Instance()->InvokeLoginEvent();
    EventManager::Instance()->InvokeLoginEvent();
    EXPECT_EQ(Join(heard, ""), "ABDACD");
}

}  // namespace
