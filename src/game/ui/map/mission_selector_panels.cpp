// The half of MissionSelector that tells of the selected level.
#include "engine/render/camera.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/map/level_info_panel.h"
#include "game/ui/map/mission_selector.h"

namespace UI::MainScreen::MainUI {
namespace {

using Game::Levels::Level;

constexpr float PanelDelay = 0.1f;
constexpr float _minimumCameraVelocityToShowInfo = 10;

Game::Levels::LevelProgressManager& Progress() { return *Game::Levels::LevelProgressManager::Instance(); }

// Antiair is tested before the lock, so such a level names its objective even while locked; other
// locked levels hide theirs.
std::string ObjectiveOf(const Level& level) {
    if (level.type == Level::LevelType::Antiair) return "SHOOT DOWN PLANES";
    if (level.IsLocked()) return "BEAT THE BOSS TO UNLOCK";
    switch (level.GoalType) {
        case LevelGoalType::PassLimit: return "DON'T LET THEM PASS";
        case LevelGoalType::Survive: return "SURVIVE";
        case LevelGoalType::Boss:
        case LevelGoalType::TimedBoss: return "KILL THE BOSS";
        default: return "KILL YOUR ENEMIES";
    }
}

bool IsBeatenBoss(int32_t index) {
    // The level is looked up only for a boss index, as CalculateProgression also asks about the
    // index just past a group.
    return Progress().IndexIsBossLevel(index) && Progress().GetLevelByIndex(index)->IsLevelBeaten();
}

// Both ends count: a range of 5 to 9 adds five levels, and a lower end above the upper one gives
// 0.
int32_t StarsIn(Game::Levels::LevelProgressManager::LevelIndexRange group) {
    int32_t stars = 0;
    for (int32_t index = group.LowerIndex; index <= group.UpperIndex; ++index) {
        stars += Progress().GetLevelByIndex(index)->SavedData->Stars();
    }
    return stars;
}

}  // namespace

void MissionSelector::ShowLevelInfo() {
    if (!Node()->IsActive()) return;
    LevelInfoPanel::Instance()->HideShownFaces();
    // Quick changes of selection would otherwise leave several waits running, each showing its
    // panels.
    _levelInfoRoutine.Stop();
    _levelInfoRoutine = StartRoutine(ShowPanelsWhenCameraRests());
}

Routine MissionSelector::ShowPanelsWhenCameraRests() {
    // The camera may not have started moving yet, and would then pass the speed test below at
    // once.
    co_await RealSeconds(PanelDelay);
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    while (camera->Velocity().Length() > _minimumCameraVelocityToShowInfo) co_await NextFrame();

    const Ref<LevelInfoPanel> panel = LevelInfoPanel::Instance();
    const Ref<SceneNode> icon = CurrentZone().zoneLocation;
    const auto level = Progress().GetLevelByIndex(_lastIndex);
    // Only the next boss in line gets the star count; other locked levels, later bosses included,
    // take the info panel with LOCKED.
    if (level->IsBossLevel && level->IsLocked() && level == Progress().NextBossLevel()) {
        panel->ShowLockPanel(icon, Progress().CalculateCurrentPoints(), Progress().StarsNeededForBossLevelUnlock(),
                             level->SceneName, true);
    } else {
        panel->ShowInfoPanel(icon, level->IsLocked() ? "LOCKED" : level->NumberedShortLevelName(), ObjectiveOf(*level),
                             level->SceneName, level->IsBossLevel);
    }
    panel->ShowScorePanel(icon, level->SavedData->Stars(), std::to_string(level->SavedData->HighestPointsEarned),
                          std::to_string(level->WorldTopScore));
}

// Also sets the boss and zone marks for the selected level before it returns the text. A boss
// level that is not cleared shows stars, such as 12/15; other levels show their place, so index 4
// with the last boss at 29 gives 5/30.
std::string MissionSelector::CalculateProgression() {
    const auto level = Progress().GetLevelByIndex(_lastIndex);
    const auto group = Progress().FindRangeOfIndex(_lastIndex);
    // The zone counts as cleared through the selected level itself or through the boss right after
    // the group.
    const bool cleared = IsBeatenBoss(_lastIndex) || IsBeatenBoss(group.UpperIndex + 1);
    const int32_t stars = StarsIn(group), needed = Progress().StarsNeededForBossLevelUnlock();
    const bool showsStars = level->IsBossLevel && !cleared;

    bossUnlocked->SetActive(!cleared && stars >= needed);
    zoneClear->SetActive(cleared);
    bossText->SetActive(level->IsBossLevel && level->IsLocked());
    starImage->SetActive(showsStars);
    if (showsStars) return fmt::format("{}/{}", stars, needed);
    return fmt::format("{}/{}", _lastIndex + 1, Progress().LastBossLevel()->LevelIndex() + 1);
}

}  // namespace UI::MainScreen::MainUI
