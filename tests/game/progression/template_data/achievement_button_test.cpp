/*
 * Stores a player's progress, has the achievement button fill its panel and compares the texts and
 * pictures with the achievement data.
 */
#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/template_data/achievement_button.h"
#include "game/progression/template_data/data.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace {

using UI::MainScreen::Popups::PopupManager;
using AchievementTest = GameTest;

TEST_F(AchievementTest, ShowsItsProgressAndItsBadge) {
    LoadGameScene(R"(
- use: popups/Root
  children: [{name: Achievements, use: achievements/Achievements, active: false}])");
    PopupManager::Instance()->OpenAchievementsPopup();
    const auto data = Assets::Load<Data>("Data/Data");
    const Data::Achievement& veteran = data->achievements.at(1);
    // One short of the goal and exactly on it: reaching the score is enough for the completed
    // mark.
    for (const int32_t progress : {veteran.scoreToReach - 1, veteran.scoreToReach}) {
        // Progress is kept in the preferences under the achievement's name and must be written
        // before the panel loads, since the panel is filled only then.
        platform::Preferences::SetInt(veteran.name, progress);
        On<AchievementButton>("VeteranButton")->LoadAchievementPanel();
        EXPECT_EQ(On<Text>("Score")->text, fmt::format("{}/{}", progress, veteran.scoreToReach));
        EXPECT_EQ(On<Image>("Mark")->picture, progress < veteran.scoreToReach ? veteran.active : veteran.completed);
    }
    // Star counts begin at 1 and the list of pictures at 0.
    EXPECT_EQ(On<Image>("Badge")->picture, data->sprites.achievementStars.at(veteran.stars - 1));
    EXPECT_EQ(On<Text>("Description")->text, veteran.description);
}

}  // namespace
