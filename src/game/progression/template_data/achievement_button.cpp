/*
 * Fills the achievement window from the entry whose index equals the button's place among its
 * siblings, so buttons and achievements must keep the same order. Initialization must have loaded
 * the data before a button is pressed.
 */
#include "game/progression/template_data/achievement_button.h"

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/template_data/data.h"
#include "game/progression/template_data/initialization.h"
#include "platform/storage/preferences.h"

namespace {

int32_t Progress(const Data::Achievement& achievement) { return platform::Preferences::GetInt(achievement.name); }

}  // namespace

DEFINE_TYPE(AchievementButton) {
    FIELD(window).Required();
    OPERATION(LoadAchievementPanel);
}

void AchievementButton::LoadAchievementPanel() {
    const int32_t i = Node()->SiblingIndex();
    // A button beyond the end of the list makes at() throw.
    const Data::Achievement& achievement = Initialization::data()->achievements.at(i);
    LoadImages(i, window->FindChild("Badge"));
    window->FindChild("Score")->Get<Text>()->SetText(
        fmt::format("{}/{}", Progress(achievement), achievement.scoreToReach));
    window->FindChild("Description")->Get<Text>()->SetText(achievement.description);
}

void AchievementButton::LoadImages(int32_t i, Ref<SceneNode> achievementImage) {
    const std::shared_ptr<Data> data = Initialization::data();
    const Data::Achievement& achievement = data->achievements.at(i);
    // Stars count from 1 and the pictures from 0, so two stars take picture 1.
    achievementImage->Get<Image>()->picture = data->sprites.achievementStars.at(achievement.stars - 1);
    // Reaching the score exactly is enough: 10 of 10 is done, 9 of 10 is not.
    const bool isDone = Progress(achievement) >= achievement.scoreToReach;
    achievementImage->Children().at(0)->Get<Image>()->picture = isDone ? achievement.completed : achievement.active;
}
