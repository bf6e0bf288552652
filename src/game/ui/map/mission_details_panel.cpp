/*
 * Fills the mission popup from a level's data and carries a tap on its battle button through to
 * the battle. Loading stores the level first, then sets the texts, stars and button from it. A tap
 * runs ControlEnergy, which checks the lives and schedules LoadBattle, while ByPassEnergySystem
 * calls LoadBattle directly. Closing and starting can both be pending as delayed calls, and the
 * methods cancel or query those calls to keep them apart.
 */
#include "game/ui/map/mission_details_panel.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/ui_helper.h"
#include "game/ui/map/enemy_display.h"

namespace {

using Game::Levels::LevelProgressManager;
using Managers::GameManager;

constexpr float ClosingDelay = 0.15f;

std::string HighScoreOf(const Game::Levels::Level& level) {
    if (level.IsLocked()) return "LOCKED";
    const int32_t points = level.SavedData->HighestPointsEarned;
    return points == 0 ? "UNCOMPLETED"
                       : "HIGH SCORE: " + Utilities::Extensions::AddDotsToNumber(std::to_string(points));
}

}  // namespace

DEFINE_TYPE(MissionDetailsPanel) {
    FIELD(face);
    FIELD(_enemyDisplay).Required();
    OPERATION(ByPassEnergySystem);
    OPERATION(ExitButton);
}

void MissionDetailsPanel::OnCreate() {
    _missionText = UIHelper::FindTextField(Node(), "MissionText");
    _highScoreText = UIHelper::FindTextField(Node(), "HighScoreText");
    _battleButton = Node()->FindDescendant("BattleButton")->Get<Button>();
    _starGroup = Node()->FindDescendant("StarGroup");
}

void MissionDetailsPanel::LoadMissionDetails(int32_t missionId) {
    const auto level = LevelProgressManager::Instance()->GetLevelData(missionId);
    if (!level) return ClosedObject();
    // A mission opened within the 0.15 s closing delay would otherwise be hidden again by the
    // pending ClosedObject.
    CancelCall(&MissionDetailsPanel::ClosedObject);
    // UpdateValues reads both MissionId and _currentData, so they are set before it runs.
    MissionId = missionId;
    _currentData = level;
    const auto enemies = GoalSystem::GoalManager::CountEnemies(level->SceneName);
    _enemyDisplay->UpdateEnemyCount(enemies.soldiers, enemies.tanks, enemies.planes);
    UpdateValues(level->SceneName);
}

void MissionDetailsPanel::UpdateValues(const std::string& missionTitle) {
    _missionText->text = missionTitle;
    _highScoreText->text = HighScoreOf(*_currentData);
    const bool alwaysOpen = MissionId == LevelProgressManager::Instance()->CurrentLevelID ||
                            GameManager::IsTutorialLevel(_currentData->SceneName);
    face.Show(_battleButton, alwaysOpen || !_currentData->IsLocked());
    SetShowStarValue(alwaysOpen ? 0 : _currentData->SavedData->Stars());
    // Missions can be loaded one after another without an exit, and dropping the old subscription
    // first keeps them from stacking up.
    _battleButton->onClick.Unsubscribe(this);
    _battleButton->onClick.Subscribe(this, &MissionDetailsPanel::ControlEnergy);
}

void MissionDetailsPanel::SetShowStarValue(int32_t starValue) {
    // Sibling indexes start at 0: a value of 2 shows children 0 and 1, and 0 hides them all.
    for (const Ref<SceneNode>& star : _starGroup->Children()) star->SetActive(star->SiblingIndex() < starValue);
}

void MissionDetailsPanel::ControlEnergy() {
    if (!BattleEntry::CheckLife()) return;
    _battleButton->interactable = false;
    CallAfter(BattleEntry::Delay, &MissionDetailsPanel::LoadBattle);
}

void MissionDetailsPanel::LoadBattle() {
    // The bypass can arrive while ControlEnergy's delayed call is pending; cancelling it keeps the
    // battle from loading twice.
    CancelCall(&MissionDetailsPanel::LoadBattle);
    States::SendMainMenuAnalysis(Random::Guid());
    GameManager::Instance()->SetCurrentLevelID(MissionId);
    GameManager::Instance()->LoadBattle();
}

void MissionDetailsPanel::ExitButton() {
    // Once a battle is on its way, the map must not offer a second one.
    if (IsCallPending(&MissionDetailsPanel::LoadBattle)) return;
    // The popup stays visible for the delay, and a tap in that time must no longer reach
    // ControlEnergy.
    _battleButton->onClick.Unsubscribe(this);
    CallAfter(ClosingDelay, &MissionDetailsPanel::ClosedObject);
}
