/*
 * Checks the life counter across time away, relaunches, gifts, unlimited energy and pausing. Tests
 * spend lives down to a known count, move the wall clock, relaunch, and read the count and
 * countdown back. The expected figures rest on one life per 30 minutes and a full count of 8.
 */
#include "game/economy/lives/lives_manager.h"

#include "game/economy/items/item_to_method_manager.h"
#include "platform/services/local_notifications.h"
#include "support/game_test.h"

namespace {

using Quorvane::Common::TimeBasedLifeSystem::LivesManager;
using enum LivesManager::EnergyGainType;

class LivesTest : public GameTest {
protected:
    static LivesManager& Energy() { return *LivesManager::Instance(); }

    // The assertion also ends the loop: a refused ConsumeLife leaves this helper instead of
    // spinning forever.
    static void SpendDownTo(int32_t lives) {
        while (Energy().Lives() > lives) ASSERT_TRUE(Energy().ConsumeLife());
    }

    void ReturnAfter(double minutes) {
        // The clock moves before the relaunch, so the new start finds the whole absence behind it.
        WallClock::Advance(TimeSpan::FromMinutes(minutes));
        Relaunch();
    }
};

TEST_F(LivesTest, TimeAwayGivesLivesAndKeepsTheRemainder) {
    EXPECT_EQ(Energy().RemainingTimeString(), "Full");
    SpendDownTo(3);
    // 75 minutes hold two whole lives, 3 to 5, and 15 minutes over, which leaves 15:00 of the next
    // 30.
    ReturnAfter(75);
    EXPECT_EQ(Energy().Lives(), 5);
    EXPECT_EQ(Energy().RemainingTimeString(), "15:00");

    ReturnAfter(15);
    EXPECT_EQ(Energy().Lives(), 6);
    ReturnAfter(1000);
    EXPECT_EQ(Energy().Lives(), 8);
}

TEST_F(LivesTest, ALifeEarnedWhilePlayingIsNotEarnedAgainAfterAKill) {
    SpendDownTo(3);
    // 29.98 minutes stop 1.2 seconds short of a life, so the 2 second wait earns it during play.
    ReturnAfter(29.98);
    Wait(2);
    EXPECT_EQ(Energy().Lives(), 4);
    KillAndRelaunch();
    EXPECT_EQ(Energy().Lives(), 4);
}

TEST_F(LivesTest, GiftsStopAtTheirCeilingAndNothingIsSpentBelowZero) {
    Energy().GiveLives(1, Normal);
    EXPECT_EQ(Energy().Lives(), 8);
    Energy().GiveLives(3, Overload);
    EXPECT_EQ(Energy().Lives(), 10);
    SpendDownTo(0);
    EXPECT_FALSE(Energy().ConsumeLife());
}

TEST_F(LivesTest, UnlimitedEnergyIsGrantedOnceAndKeepsItsLengthAcrossARestart) {
    ItemToMethodManager::RunHandlerOnce("GainInfiniteEnergy30mins");
    EXPECT_FALSE(Energy().HasInfiniteLives());
    Step(2);
    EXPECT_TRUE(Energy().ConsumeLife());

    ReturnAfter(10);
    EXPECT_EQ(Energy().LivesText(), "∞");
    EXPECT_NEAR(Energy().RemainingTimeSpan().TotalMinutes(), 20, 0.01);
    ReturnAfter(21);
    EXPECT_EQ(Energy().LivesText(), "8");
}

TEST_F(LivesTest, LeavingWithFewLivesSchedulesAReminderForWhenTheyAreFull) {
    const auto reminderAfterPause = [] {
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
        std::optional<double> minutes;
        for (const auto& notification : platform::LocalNotifications::Scheduled()) {
            if (notification.id == -1) minutes = (notification.fireTime - DateTime::Now()).TotalMinutes();
        }
        return minutes;
    };
    SpendDownTo(4);
    EXPECT_EQ(reminderAfterPause(), std::nullopt);
    SpendDownTo(3);
    // Five lives are missing at 30 minutes each, which gives 150.
    EXPECT_EQ(reminderAfterPause(), 150);
}

}  // namespace
