#include "engine/ui/controls/button.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/rig_test.h"

namespace {

/// The pointer at the power-up bar, in a battle of the shipped rig.
class TutorialGroupActivatorTest : public RigTest {
protected:
    void StartPointedBattle() {
        StartBattle("", FarOffWave, R"(
- name: Pointer
  TutorialGroupActivator: {powerUpGroup: PointerArrow, powerUpPanelNew: PowerUpBar, openDelay: 1, closeDelay: 3}
  children: [{name: PointerArrow}])");
    }
    static bool IsPointing() { return Scenes::FindNode("PointerArrow")->IsActive(); }
};

TEST_F(TutorialGroupActivatorTest, ThePointerComesAfterItsDelayAndNeverAgainOnceAPowerUpIsUsed) {
    StartPointedBattle();
    EXPECT_FALSE(IsPointing());
    Wait(1.2);
    EXPECT_TRUE(IsPointing());
    Wait(3);
    EXPECT_FALSE(IsPointing()) << "it goes after its time";

    StartPointedBattle();
    Wait(1.2);
    ASSERT_TRUE(IsPointing());
    On<Button>("TimeStopper")->Click();
    EXPECT_FALSE(IsPointing());
    EXPECT_EQ(Statistic("HasPowerUpUsed"), 1);

    StartPointedBattle();
    Wait(1.5);
    EXPECT_FALSE(IsPointing());
}

// The pointer's delay, due with the last hint, runs on the battle's clock, which each hint slows to 5 % while the
// hints' own count stops. A player who reads each card for half a minute gives the clock 1.5 s a card, and the pointer
// comes due before the last hint: it waits for that hint rather than point at the bar beside another card.
TEST_F(TutorialGroupActivatorTest, ASlowReaderMeetsThePointerWithTheHintOnPowerUpsAndBesideNoOther) {
    StartBattle("", FarOffWave, "- {use: tutorial/Hints, with: {first: 2, gap: 2}}");
    for (const char* card : {"MoveCard", "ShootCard", "ZoomCard", "ReloadCard"}) {
        ASSERT_TRUE(WaitUntil([card] { return Scenes::FindNode(card)->IsActive(); }, 10)) << card;
        for (int32_t second = 0; second < 30; ++second) {
            Wait(1);
            ASSERT_FALSE(IsPointing()) << "beside " << card << " after " << second + 1 << " s";
        }
        On<Button>("BlackMask")->Click();
        Step();
    }
    ASSERT_TRUE(WaitUntil([] { return Scenes::FindNode("PowerUpCard")->IsActive(); }, 10));
    Step();
    EXPECT_TRUE(IsPointing()) << "it comes with the hint on power-ups";
}

TEST_F(TutorialGroupActivatorTest, TheBattlesEndPutsThePointerAwayAndKeepsItAway) {
    StartPointedBattle();
    Wait(1.2);
    ASSERT_TRUE(IsPointing());
    Managers::LevelManager::Instance()->OnAllGoalsCompleted();
    EXPECT_FALSE(IsPointing());

    StartPointedBattle();
    Managers::LevelManager::Instance()->OnPlayerDied();
    Wait(1.5);
    EXPECT_FALSE(IsPointing());
}

}  // namespace
