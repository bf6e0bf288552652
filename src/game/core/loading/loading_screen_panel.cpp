/*
 * Fills the loading screen's widgets from the level catalogue and from progress values passed in.
 * ShowMissionInfo and ChangeSplashScreen each look the level up by scene name and don't depend on
 * each other's order. The download popup and the downloading group are switched separately from
 * the mission details.
 */
#include "game/core/loading/loading_screen_panel.h"

#include "engine/base/random.h"
#include "engine/render/picture.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/loading/loading_tip.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/levels/level_progress_manager.h"

DEFINE_TYPE(SplashList) {
    FIELD(levelType);
    FIELD(spriteList).Required();
}

DEFINE_TYPE(LoadingScreenSplash) { FIELD(SplasScreenList).Required(); }

namespace UI::InGame {
namespace {

using Game::Levels::Level;
using Game::Levels::LevelProgressManager;

// Both boss goals share one text. A value outside the enumeration gives an empty string, never
// null.
const char* ObjectiveText(LevelGoalType goal) {
    switch (goal) {
        case LevelGoalType::KillEnemies: return "KILL YOUR ENEMIES";
        case LevelGoalType::PassLimit: return "KILL YOUR ENEMIES BEFORE THE PASS LIMIT";
        case LevelGoalType::Survive: return "SURVIVE";
        case LevelGoalType::Boss:
        case LevelGoalType::TimedBoss: return "KILL THE ENEMY BOSS";
    }
    return "";
}

const char* WeaponText(Level::LevelType type) {
    switch (type) {
        case Level::LevelType::MachineGun: return "MACHINE GUN";
        case Level::LevelType::Sniper: return "SNIPER RIFLE";
        case Level::LevelType::Antiair: return "ANTI AIR GUN";
    }
    return "";
}

}  // namespace

DEFINE_TYPE(LoadingScreenPanel) {
    FIELD(loadingBar).Required();
    FIELD(barPercentText).Required();
    FIELD(splashScreen).Required();
    FIELD(animatedSplashScreen).Required();
    FIELD(loadingScreenSplash).Required();
    FIELD(downloadingGroup).Required();
    FIELD(downloadRequiredPopup).Required();
    FIELD(downloadPopupSizeText).Required();
    FIELD(missionTitleRect).Required();
    FIELD(missionBottomDetailsRect).Required();
    FIELD(missionNumberText).Required();
    FIELD(missionObjectiveText).Required();
    FIELD(requiredWeaponTypeText).Required();
    FIELD(loadingTip).Required();
}

void LoadingScreenPanel::UpdatePanel(float barPercent) {
    loadingBar->SetValue(barPercent);
    // Reads the value back from the slider, so the text agrees with what the bar holds: 0.5 shows
    // as "50%".
    barPercentText->SetText(fmt::format("{}%", ToInt(loadingBar->Value() * 100)));
}

void LoadingScreenPanel::ShowMissionInfo(std::string_view sceneName) {
    // The lookup must find a level even for an event scene, because goal and weapon are read from
    // it in either case; only the title differs.
    const std::shared_ptr<Level> level = LevelProgressManager::Instance()->GetLevelDataBySceneName(sceneName);
    missionTitleRect->SetActive(true);
    missionBottomDetailsRect->SetActive(true);
    missionNumberText->SetText(FakeLevels::Instance()->IsEventLevel(sceneName) ? "EVENT LEVEL"
                                                                               : level->NumberedShortLevelName());
    missionObjectiveText->SetText(ObjectiveText(level->GoalType));
    requiredWeaponTypeText->SetText(WeaponText(level->type));
    loadingTip->GetTip();
}

void LoadingScreenPanel::ChangeSplashScreen(std::string_view sceneName) {
    const Level::LevelType type = LevelProgressManager::Instance()->GetLevelDataBySceneName(sceneName)->type;
    animatedSplashScreen->SetActive(false);
    // The level type's numeric value is the index, so the asset's lists must follow the order of
    // the enumeration; the levelType text is not consulted. A type beyond the end of the list
    // makes at() throw.
    splashScreen->picture = Random::Pick(loadingScreenSplash->SplasScreenList.at(static_cast<size_t>(type)).spriteList);
    splashScreen->Node()->SetActive(true);
}

void LoadingScreenPanel::OpenDownloadRequiredPopup(float downloadSize) {
    downloadRequiredPopup->SetActive(true);
    // One decimal: 12.34 shows as "12.3 MB".
    downloadPopupSizeText->SetText(fmt::format("{:.1f} MB", downloadSize));
    // The group is hidden while the popup is up; OpenDownloadingGroup brings it back.
    downloadingGroup->SetActive(false);
}

}  // namespace UI::InGame
