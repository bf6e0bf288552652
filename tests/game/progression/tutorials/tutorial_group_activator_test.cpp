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
