/*
 * Pauses and resumes the application and checks which reminders are scheduled afterwards. Pausing
 * sets the call back, and resuming removes it and sets the first week reminder. Reminders are
 * looked up by title, so the titles here must match the shipped list.
 */
#include "platform/services/local_notifications.h"
#include "game/online/notifications/notification_manager.h"
#include "support/game_test.h"

namespace {

/// The definitions of the shipped list that these tests follow, by their titles.
constexpr std::string_view CallBack = "We need you", FirstWeek = "A week at the front";

class LocalNotificationsTest : public GameTest {
protected:
    static void LeaveAndReturn() {
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
    }

    // Empty when nothing with that title is scheduled; if there were several, the first would
    // count.
    static std::optional<DateTime> Due(std::string_view title) {
        for (const auto& notification : platform::LocalNotifications::Scheduled())
            if (notification.title == title) return notification.fireTime;
        return std::nullopt;
    }
};

TEST_F(LocalNotificationsTest, LeavingCallsThePlayerBackAndReturningTakesTheCallBack) {
    Application::Current().SetPaused(true);
    const std::optional<DateTime> callBack = Due(CallBack);
    ASSERT_TRUE(callBack);
    // The tolerance of 0.01 hours is 36 seconds.
    EXPECT_NEAR((*callBack - DateTime::Now()).TotalHours(), 10, 0.01);
    EXPECT_FALSE(Due(FirstWeek));

    Application::Current().SetPaused(false);
    EXPECT_FALSE(Due(CallBack));
    EXPECT_TRUE(Due(FirstWeek));
}

TEST_F(LocalNotificationsTest, TheFirstWeekIsMarkedOnceAfterInstalling) {
    LeaveAndReturn();
    const std::optional<DateTime> firstWeek = Due(FirstWeek);
    ASSERT_TRUE(firstWeek);
    // A reminder counted anew from the second launch would be due at least 60 seconds later, and
    // the comparison of the two times would fail.
    Wait(60);
    Restart();
    LeaveAndReturn();
    EXPECT_EQ(Due(FirstWeek), firstWeek);
}

TEST_F(LocalNotificationsTest, SwitchedOffNothingIsScheduled) {
    NotificationManager::Instance()->DisableNotifications();
    Application::Current().SetPaused(true);
    EXPECT_FALSE(Due(CallBack));
    NotificationManager::Instance()->EnableNotifications();
}

}  // namespace
