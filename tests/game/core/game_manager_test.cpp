/*
 * Runs the game manager in loaded scenes and checks page changes, quality setup, level records and
 * scene tuning. A page change goes through SetState, which announces the new state, shows its
 * panel and feeds the visit statistics. What has to last is checked after a restart or after
 * visiting another scene, so a value that lived only in memory would not pass.
 */
#include "game/core/game_manager.h"

#include "engine/render/quality.h"
#include "game/core/settings/scene_settings.h"
#include "game/core/states/page_states.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using Game::Levels::LevelProgressManager;
using Managers::GameManager;
using GameManagerTest = GameTest;

TEST_F(GameManagerTest, PagesShowTheirPanelsAndAreAnnouncedBeforeTheyActivate) {
    LoadGameScene(R"(
- {name: Pages, ArmoryState: {modalPanel: Armory}, ShopState: {modalPanel: Shop}}
- {name: Armory, active: false, ModalPanel: {}}
- {name: Shop, active: false, ModalPanel: {}})");
    // The subscriber runs inside SetState. On a change from one page to the other it expects both
    // panels to be inactive, so the old panel has to close before the announcement and the new one
    // has to open after it.
    GameManager::StateChanged->Subscribe(GameManager::Instance(), [] {
        EXPECT_FALSE(Scenes::FindNode("Armory")->IsActive() || Scenes::FindNode("Shop")->IsActive());
    });
    // The session time is kept as a fraction and rounded up when it is added: 1.3 seconds give 2,
    // then 2.3 seconds in total give 3.
    for (const double seconds : {1.3, 1.0}) {
        Manager().SetState(States::ArmoryState::Instance());
        EXPECT_TRUE(Scenes::FindNode("Armory")->IsActive());
        Wait(seconds);
        Manager().SetState(States::ShopState::Instance());
        Wait(1);
    }
    // Each visit adds the page's running total: 2 and then 3.
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("MainMenuArmorySessionTime"), 5);
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("MainMenuShopClick"), 2);
}

TEST_F(GameManagerTest, EachScenesManagerTakesTheFirstLevelAndThenTurnsVerticalSyncOff) {
    // Starting from another level makes the manager's switch to level 0 visible.
    Quality::SetLevel(2);
    LoadGameScene("- SceneSettings: {}");
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_FALSE(Quality::VerticalSync());

    // The level brings its own vertical sync back with it, so the order matters.
    Quality::SetLevel(0);
    EXPECT_TRUE(Quality::VerticalSync());
}

TEST_F(GameManagerTest, ALevelsRecordChangesOnlyWithMoreStars) {
    using enum Game::Levels::LevelSaveData::LevelStatus;
    Manager().SetLevelData(TwoStar, 300);
    // More points with the same stars change nothing, so 500 is not recorded. The third call has
    // more stars and raises the status, but its 200 points do not lower the stored 300.
    Manager().SetLevelData(TwoStar, 500);
    Manager().SetLevelData(ThreeStar, 200);
    Restart();
    const auto saved = LevelProgressManager::Instance()->CurrentLevel()->SavedData;
    EXPECT_EQ(saved->Status, ThreeStar);
    EXPECT_EQ(saved->HighestPointsEarned, 300);
}

TEST_F(GameManagerTest, SavedSceneTuningTakesThePlaceOfTheProfileInThatSceneOnly) {
    AddContent("ScriptObjects/SceneSettings/Ridge", "{allyCount: 31}");
    const auto alliesIn = [&](std::string_view scene) {
        LoadGameScene("- SceneSettings: {}", scene);
        return SceneSettings::Instance()->allyCount;
    };
    EXPECT_EQ(alliesIn("Ridge"), 31);
    SceneSettings::Instance()->allyCount = 77;
    SceneSettings::Instance()->DoSave();
    // Going through another scene shows that the tuning does not leak into it, and makes the
    // return to Ridge look its settings up again instead of finding them still in place.
    EXPECT_LT(alliesIn("Valley"), 31);
    EXPECT_EQ(alliesIn("Ridge"), 77);
}

}  // namespace
