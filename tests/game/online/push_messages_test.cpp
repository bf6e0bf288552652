/*
 * Raises push messages and tokens through the platform's push events and checks what the cloud
 * messaging manager does with them. The fixture subscribes to four of the manager's events and
 * writes what it hears into one list, so a test compares kind, text and order in one step.
 * Registrations are counted from log lines. Replies from the backend may come late, so the tests
 * wait for them with a time limit.
 */
#include <atomic>

#include "game/online/notifications/cloud_messaging_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace {

using PlatformServices::CloudMessagingManager;
using UI::MainScreen::Popups::PopupManager;

class PushMessages : public GameTest {
protected:
    PushMessages() {
        CloudMessagingManager::OnEnergyFromFriendEarned->Subscribe(
            WholeRun(), [this](const std::string& message) { heard.push_back("earned " + message); });
        CloudMessagingManager::OnEnergyFromFriendAsked->Subscribe(
            WholeRun(), [this](const std::string& message, const std::string& id) {
                // Text and id are joined by a space, so a request without an id leaves a space at
                // the end of its entry.
                heard.push_back("asked " + message + " " + id);
            });
        CloudMessagingManager::OnEventPopup->Subscribe(
            WholeRun(), [this](const std::string& message) { heard.push_back("event " + message); });
        CloudMessagingManager::OnNeedUpdate->Subscribe(
            WholeRun(), [this](const std::string& message) { heard.push_back("update " + message); });
    }

    // Three frames pass after the message, so that its handling can finish before the test looks.
    void Deliver(platform::Push::Message message) {
        platform::Push::MessageReceived->Raise(message);
        Step(3);
    }

    int32_t Registrations() const { return registrations; }

    std::vector<std::string> heard;
    // Atomic, so the count stays right if a log line is written on another thread.
    std::atomic<int32_t> registrations = 0;
    // Declared after the counter it changes, so it is built later and destroyed earlier and cannot
    // touch a counter that is gone.
    Log::Listener counting{[this](Log::Level, std::string_view line) {
        if (Contains(line, "[CloudMessagingManager]: Result: ")) ++registrations;
    }};
};

TEST_F(PushMessages, TheTokenIsStoredOnceAndRegisteredEachTimeItArrives) {
    const std::string token = platform::Preferences::GetString("FcmToken");
    ASSERT_FALSE(token.empty());
    // Registrations from the start of the run may already be counted, so the test asks for one
    // more than this base.
    const int32_t registered = Registrations();
    platform::Push::TokenReceived->Raise(token);
    EXPECT_TRUE(WaitUntil([&] { return Registrations() == registered + 1; }, 5));
    EXPECT_TRUE(WasLogged("Tokens are same, dont cache token"));
    EXPECT_EQ(platform::Preferences::GetString("FcmToken"), token);
}

TEST_F(PushMessages, EachKindOfMessageDoesItsOwnWork) {
    // Six messages go in and three entries come out. The one without a kind, the request with a
    // malformed id and the capitalised "Need_update" add nothing to the list, so the kinds are
    // matched with their case.
    Deliver({{"message", "no kind"}});
    Deliver({{"notification_type", "earn_energy"}, {"message", "Ann sent you a life"}});
    Deliver({{"notification_type", "ask_energy"}, {"message", "Ann asks"}});
    Deliver({{"notification_type", "ask_energy"}, {"message", "Bob asks"}, {"id", "not a request"}});
    Deliver({{"notification_type", "need_update"}, {"message", "1.2"}});
    Deliver({{"notification_type", "Need_update"}, {"message", "1.3"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"earned Ann sent you a life", "asked Ann asks ", "update 1.2"}));
    EXPECT_TRUE(WasLogged("Opening https://"));

    // A request id that the backend does not know is refused, and still announced.
    const std::string unknown = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    Deliver({{"notification_type", "ask_energy"}, {"message", "Cy asks"}, {"id", unknown}});
    ASSERT_TRUE(WaitUntil([&] { return WasLogged("Error: No such request"); }, 5));
    EXPECT_TRUE(TakeError("Error: No such request"));
    // The announcement carries the id as it was sent, in upper case.
    EXPECT_EQ(heard.back(), "asked Cy asks " + unknown);
    // Braces are dropped and letters lowered, so differently written forms of one id come out the
    // same.
    EXPECT_EQ(PlatformServices::ReadGuid("{" + unknown + "}"), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(PushMessages, AnEventMessageOpensThePanelOnlyWhereThereIsOneAndAnEventIsKnown) {
    // Delivered before the scene with the panel is loaded; the event must be announced all the
    // same.
    Deliver({{"notification_type", "event_begin"}, {"message", "Blitz"}});
    LoadGameScene("- {name: Popups, PopupManager: {}, children: [{name: EventMissionPanel, active: false}]}");
    Deliver({{"notification_type", "event_start"}, {"message", "Blitz"}});
    const Ref<SceneNode> panel = Scenes::FindNode("EventMissionPanel");
    ASSERT_TRUE(panel);
    // The panel exists now, but no current event name has been set yet, so it stays closed.
    EXPECT_FALSE(panel->IsActiveSelf());

    EventMissionData::Data().CurrentEventName = "Blitz";
    Deliver({{"notification_type", "event_end"}, {"message", "Blitz is over"}});
    EXPECT_TRUE(panel->IsActiveSelf());
    // The kinds event_begin, event_start and event_end reach the same subscribers, whether or not
    // the panel opened.
    EXPECT_EQ(heard, (std::vector<std::string>{"event Blitz", "event Blitz", "event Blitz is over"}));
}

}  // namespace
