/*
 * Places a map icon for one level, changes that level's saved status and checks the materials and
 * nodes the icon then shows. The status lives in the progress manager's record, and the icon takes
 * it over when SetStar runs. The second test covers the step from an icon's index to a level ID at
 * the end of the campaign.
 */
#include "game/progression/levels/level_icon.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/progression/levels/level_progress_manager.h"
#include "support/game_test.h"

namespace {

using Game::Levels::LevelProgressManager;
using enum Game::Levels::LevelSaveData::LevelStatus;
using LevelStatus = Game::Levels::LevelSaveData::LevelStatus;

class LevelIconTest : public GameTest {
protected:
    // Gives the first material of the node's renderer, or null when it has none, so an unpainted
    // part fails the comparison instead of crashing on an empty list.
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
    // Level 3 is an index counted from zero, so the icon stands for the fourth mission.
    EXPECT_EQ(icon->Node()->Name(), "3 " + icon->CurrentData()->SceneName);
    EXPECT_TRUE(Shown("Sight")) << "mission 4 is a sniper's";
    EXPECT_FALSE(Shown("Plane"));

    struct Case {
        LevelStatus status;
        const char *body, *flag;
        bool lock, stars;
        std::string_view ribbon;
    };
    for (const Case& each :
         {Case{Locked, "Locked", "Locked", true, false, ""}, Case{NotPlayed, "Enemy", "Enemy", false, false, ""},
          Case{TwoStar, "Ally", "AllyFlag", false, true, "TwoStars"},
          Case{ThreeStar, "Ally", "AllyFlag", false, true, "ThreeStars"}}) {
        // Writing the record alone does not repaint anything here; SetStar has to follow.
        LevelProgressManager::Instance()->GetLevelByIndex(3)->SavedData->Status = each.status;
        icon->SetStar();
        const std::string status = NameOf(each.status);
        EXPECT_EQ(Paint("Plinth"), Named(each.body)) << status;
        EXPECT_EQ(Paint("Flag"), Named(each.flag)) << status;
        // The selection circle must keep a material of its own while the body changes.
        EXPECT_NE(Paint("SelectionCircle"), Named(each.body)) << status;
        EXPECT_EQ(Shown("Lock"), each.lock) << status;
        EXPECT_EQ(Shown("Stars"), each.stars) << status;
        // Which ribbon is on matters only while the stars are shown, so unstarred states leave it
        // unchecked.
        if (!each.stars) continue;
        for (const std::string_view ribbon : {"OneStar", "TwoStars", "ThreeStars"})
            EXPECT_EQ(Scenes::FindNode(ribbon)->IsActiveSelf(), ribbon == each.ribbon) << status << " " << ribbon;
    }
}

TEST_F(LevelIconTest, AnIndexPastTheCampaignHasNoLevel) {
    // The campaign has 27 levels with indices 0 to 26. Index 27 gives the ID 0, which stands for
    // no level, and raises an error.
    EXPECT_EQ(LevelIcon::IndexToId(26), LevelProgressManager::Instance()->LastLevel()->LevelID);
    EXPECT_EQ(LevelIcon::IndexToId(27), 0);
    EXPECT_TRUE(TakeError("Mission Index not found in level data"));
}

}  // namespace
