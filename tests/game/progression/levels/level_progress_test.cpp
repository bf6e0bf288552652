/*
 * Plays through campaign progress without battles: wins are booked straight into the progress
 * manager, and the tests read which levels have opened. Levels come in groups of nine whose last
 * one is the boss, at indices 8, 17 and 26. Other tests save, damage and reload the records to see
 * which state survives. The icon tests at the end check how a level's status is drawn on the map.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/save/save_manager.h"
#include "game/progression/levels/level_icon.h"
#include "game/progression/levels/level_progress_manager.h"
#include "support/game_test.h"

namespace {

using Game::Levels::LevelProgressManager;
using enum Game::Levels::LevelSaveData::LevelStatus;
using LevelStatus = Game::Levels::LevelSaveData::LevelStatus;

class LevelProgressTest : public GameTest {
protected:
    static LevelProgressManager& Progress() { return *LevelProgressManager::Instance(); }
    // Returns a reference into the live record, so a test can also assign a status through it and
    // bypass the unlocking rules.
    static LevelStatus& StatusAt(int32_t index) { return Progress().GetLevelByIndex(index)->SavedData->Status; }

    /// Books a win as the result screen does.
    static void Win(int32_t index, LevelStatus stars) {
        // The current level must be set first, because SetLevelData is given only the stars and a
        // score and not the level they belong to.
        Progress().CurrentLevelID = Progress().IndexToID(index);
        Manager().SetLevelData(stars, 1000);
        Progress().CheckForUnlocks();
        if (Progress().IndexIsBossLevel(index)) Progress().UnlockNextMissionGroup();
    }

    static void WinGroup(int32_t firstIndex) {
        // Nine wins, with the boss last, so the next group opens at the end of the loop.
        for (int32_t index = firstIndex; index <= firstIndex + 8; ++index) Win(index, ThreeStar);
    }
};

TEST_F(LevelProgressTest, SixteenStarsOpenTheBossAndBeatingItOpensTheNextGroup) {
    EXPECT_EQ(StatusAt(7), NotPlayed);
    // Five wins with three stars make 15, one short of what the boss needs. The single star won at
    // index 5 brings the sum to 16.
    for (int32_t index = 0; index < 5; ++index) Win(index, ThreeStar);
    EXPECT_EQ(StatusAt(8), Locked);
    Win(5, OneStar);
    EXPECT_EQ(StatusAt(8), NotPlayed);
    EXPECT_EQ(StatusAt(9), Locked);

    // One star on the boss is enough. It opens indices 9 to 16, while 17, the boss of that group,
    // waits for stars of its own.
    Win(8, OneStar);
    EXPECT_EQ(StatusAt(9), NotPlayed);
    EXPECT_EQ(StatusAt(16), NotPlayed);
    EXPECT_EQ(StatusAt(17), Locked);
}

TEST_F(LevelProgressTest, WinningAnOldBossAgainOpensNoLaterBoss) {
    WinGroup(0);
    WinGroup(9);
    // Two groups are complete, so the third is open and its boss at 26 is still locked. Winning
    // the first boss again must not count toward it.
    Win(8, ThreeStar);
    EXPECT_EQ(StatusAt(26), Locked);
    // The stars of the finished groups are not part of the current points, which start from 0 in
    // the new group.
    EXPECT_EQ(Progress().CalculateCurrentPoints(), 0);
}

TEST_F(LevelProgressTest, TheLevelAfterTheLastIsPastTheEnd) {
    // IDs run one ahead of indices: the last level has ID 27 at index 26, so ID 28 maps to 27.
    // Turning that index back into an ID gives 1, the first level, and not 28.
    const int32_t pastTheEnd = Progress().IDToIndex(Progress().LastLevel()->LevelID + 1);
    EXPECT_EQ(pastTheEnd, 27);
    EXPECT_FALSE(Progress().IndexIsBossLevel(pastTheEnd));
    EXPECT_EQ(Progress().IndexToID(pastTheEnd), 1);
}

TEST_F(LevelProgressTest, APlainSaveInALaterSceneWritesTheLiveProgress) {
    LoadGameScene();
    // The flag is changed after the scene load, so finding it in the saved state proves that the
    // save read the live manager.
    Progress().bridgeTutorialCompleted = true;
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
    EXPECT_TRUE(Managers::SaveManager::GetPreviousLevelProgressState()->bridgeTutorialCompleted);
}

TEST_F(LevelProgressTest, ASaveWithMoreStarsIsNeverOverwritten) {
    Win(0, ThreeStar);
    Wait(0.2);
    // The live record drops from three stars to one, and saving it must be refused with an error.
    StatusAt(0) = OneStar;
    Progress().SaveLevelState();
    EXPECT_TRUE(TakeError("Previous data had more points"));

    // The same holds for a general save from a later scene: reloading brings the three stars back.
    LoadGameScene();
    Manager().SaveGameData();
    Wait(0.2);
    Progress().LoadLevelState(true);
    EXPECT_EQ(StatusAt(0), ThreeStar);
}

TEST_F(LevelProgressTest, ALoadAddsMissingRecordsAndLocksWhatLiesBeyondTheNextBoss) {
    WinGroup(0);
    // Index 20 lies in the third group, which winning only the first has not opened, so its two
    // stars are out of place.
    StatusAt(20) = TwoStar;
    // IDs 4, 23 and 27 are the records of indices 3, 22 and 26.
    std::erase_if(Progress().LevelSaveDatas, [](const auto& record) {
        return record->LevelID == 4 || record->LevelID == 23 || record->LevelID == 27;
    });
    Progress().LoadLevelState(true);

    // The win at index 3 went with its record; the new record is playable because its group is
    // open. Beyond the next boss, the new records and the stray two stars at 20 all become locked.
    EXPECT_EQ(StatusAt(3), NotPlayed);
    for (const int32_t index : {20, 22, 26}) EXPECT_EQ(StatusAt(index), Locked) << index;
    EXPECT_TRUE(*LevelProgressManager::LevelRearrangementMade);
}

class LevelIconTest : public GameTest {
protected:
    // Null stands for a renderer without materials, which keeps front() from being called on an
    // empty list.
    static std::shared_ptr<Material> Paint(std::string_view node) {
        const auto& materials = Scenes::FindNode(node)->Get<Renderer>()->materials;
        return materials.empty() ? nullptr : materials.front();
    }
    static std::shared_ptr<Material> Named(std::string_view name) {
        return Assets::Load<Material>(std::string("materials/map/") + std::string(name));
    }
    static bool Shown(std::string_view node) { return Scenes::FindNode(node)->IsActive(); }
};

TEST_F(LevelIconTest, AnIconIsPaintedAndRibbonedByItsMissionsProgress) {
    LoadGameScene("- {name: Icon, use: map/LevelIcon, with: {level: 3}}");
    const Ref<LevelIcon> icon = Scenes::Find<LevelIcon>();
    EXPECT_EQ(icon->Node()->Name(), "3 " + icon->CurrentData()->SceneName);
    EXPECT_TRUE(Shown("Sight")) << "mission 4 is a sniper's";
    EXPECT_FALSE(Shown("Plane"));

    struct Case {
        LevelStatus status;
        const char *body, *flag;
        bool lock, stars;
        std::string_view ribbon;
    };
    // Each row pairs a status with the plinth and flag materials, then with the lock, the stars
    // and the one ribbon that should be on.
    for (const Case& each :
         {Case{Locked, "Locked", "Locked", true, false, ""}, Case{NotPlayed, "Enemy", "Enemy", false, false, ""},
          Case{TwoStar, "Ally", "AllyFlag", false, true, "TwoStars"},
          Case{ThreeStar, "Ally", "AllyFlag", false, true, "ThreeStars"}}) {
        LevelProgressManager::Instance()->GetLevelByIndex(3)->SavedData->Status = each.status;
        // Called after the status is set, since the icon is already built and has to take the new
        // value over.
        icon->SetStar();
        const std::string status = NameOf(each.status);
        EXPECT_EQ(Paint("Plinth"), Named(each.body)) << status;
        EXPECT_EQ(Paint("Flag"), Named(each.flag)) << status;
        EXPECT_NE(Paint("SelectionCircle"), Named(each.body)) << status;
        EXPECT_EQ(Shown("Lock"), each.lock) << status;
        EXPECT_EQ(Shown("Stars"), each.stars) << status;
        if (!each.stars) continue;
        // All three ribbons are checked, so one left on from the row before would fail.
        for (const std::string_view ribbon : {"OneStar", "TwoStars", "ThreeStars"})
            EXPECT_EQ(Scenes::FindNode(ribbon)->IsActiveSelf(), ribbon == each.ribbon) << status << " " << ribbon;
    }
}

TEST_F(LevelIconTest, AnIndexPastTheCampaignHasNoLevel) {
    EXPECT_EQ(LevelIcon::IndexToId(26), LevelProgressManager::Instance()->LastLevel()->LevelID);
    // Unlike the progress manager, which answers 1 past the end, the icon answers 0.
    EXPECT_EQ(LevelIcon::IndexToId(27), 0);
    EXPECT_TRUE(TakeError("Mission Index not found in level data"));
}

}  // namespace
