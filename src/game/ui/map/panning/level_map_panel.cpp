/*
 * Moves the marker to the current mission when the map starts in MainScene, and numbers the icons
 * below the node from 0.
 */
#include "game/ui/map/panning/level_map_panel.h"

#include "engine/scene/scenes.h"
#include "game/progression/levels/level_icon.h"
#include "game/progression/levels/level_progress_manager.h"

DEFINE_TYPE(LevelMapPanel) {
    FIELD(currentMission).Required();
    OPERATION(SetMissionIndexes);
}

void LevelMapPanel::OnStart() {
    BecomeInstance();
    if (Scenes::ActiveName() != "MainScene") return;
    const int32_t index = Game::Levels::LevelProgressManager::Instance()->CurrentMissionIndex();
    // The children are offset by one: mission 0 sits at child 1.
    currentMission->SetPosition(Node()->Child(index + 1)->Position());
}

void LevelMapPanel::SetMissionIndexes() {
    int32_t index = 0;
    for (const Ref<LevelIcon>& icon : Node()->GetAllInChildren<LevelIcon>()) icon->Initialize(index++);
}
