/*
 * Ties a map marker to a level and shows its state through models, materials and ribbons. Creation
 * looks the level up by index and sets its name and model; the start then calls SetStar, which
 * paints from the save record. Initialize does not repaint, so a marker given a new index later
 * needs SetStar as well.
 */
#include "game/progression/levels/level_icon.h"

#include "engine/render/renderer.h"
#include "game/progression/levels/level_progress_manager.h"

using Game::Levels::Level;
using Game::Levels::LevelProgressManager;

DEFINE_TYPE(LevelIcon) {
    FIELD(MissionIndex);
    FIELD(sniperLevel).Required();
    FIELD(antiAirLevel).Required();
    FIELD(enemyMat).Required();
    FIELD(allyMat).Required();
    FIELD(enemyTransMat).Required();
    FIELD(allyTransMat).Required();
    FIELD(flagRenderer).Required();
    FIELD(stars).Required();
    FIELD(oneStarRibbon).Required();
    FIELD(twoStarRibbon).Required();
    FIELD(threeStarRibbon).Required();
    FIELD(lockedIcon).Required();
    FIELD(selection).Required();
}

int32_t LevelIcon::IndexToId(int32_t missionIndex) {
    const auto& levels = LevelProgressManager::Instance()->AllLevels();
    if (missionIndex >= 0 && missionIndex < Count(levels)) return levels[missionIndex]->LevelID;
    Log::Error("Mission Index not found in level data");
    return 0;
}

void LevelIcon::Initialize(int32_t index) {
    MissionIndex = index;
    InitializeFromScriptable(index, IndexToId(index));
}

void LevelIcon::InitializeFromScriptable(int32_t levelIndex, int32_t levelId) {
    _currentData = LevelProgressManager::Instance()->GetLevelData(levelId);
    // An unknown id leaves the name and models as they were, and SetStar then does nothing.
    if (!_currentData) return;
    Node()->SetName(fmt::format("{} {}", levelIndex, _currentData->SceneName));
    SetIconModels();
}

void LevelIcon::SetIconModels() {
    // Needs _currentData. A machine gun level shows neither model.
    antiAirLevel->SetActive(_currentData->type == Level::LevelType::Antiair);
    sniperLevel->SetActive(_currentData->type == Level::LevelType::Sniper);
}

void LevelIcon::SetSelected(bool selected) {
    _selected = selected;
    selection->SetActive(selected);
}

void LevelIcon::SetStar() {
    if (!_currentData) return;
    const bool locked = _currentData->IsLocked(), beaten = _currentData->IsLevelBeaten();
    const auto enemyPaint = locked ? enemyTransMat : enemyMat;
    PaintAllMeshRends(beaten ? allyMat : enemyPaint);
    // Must follow the general painting, which would otherwise cover the flag's own material if the
    // flag sits below this node.
    flagRenderer->SetMaterial(beaten ? allyTransMat : enemyPaint);
    lockedIcon->SetActive(locked);
    stars->SetActive(beaten);
    // A beaten level has a record, as IsLevelBeaten tests for it, so the pointer holds here.
    if (beaten) OpenStar(_currentData->SavedData->Stars());
}

void LevelIcon::OpenStar(int32_t index) {
    const std::array ribbons{oneStarRibbon, twoStarRibbon, threeStarRibbon};
    // The argument counts stars from 1: 2 shows the second ribbon alone, 0 hides all three.
    for (int32_t each = 0; each < Count(ribbons); ++each) ribbons[each]->SetActive(each == index - 1);
}

void LevelIcon::PaintAllMeshRends(const std::shared_ptr<Material>& mat) {
    // Hidden children are painted too, so they wear the right material when shown later.
    for (const Ref<Renderer>& renderer : Node()->GetAllInChildren<Renderer>(Inactive::Include)) {
        const Ref<SceneNode> node = renderer->Node();
        // The exemption covers these nodes themselves, not their children, and two of them are
        // known by name alone: renamed in the scene, they would be repainted.
        const bool keepsPaint = node == sniperLevel || node == antiAirLevel || node->Name() == "SelectionCircle" ||
                                node->Name() == "SelectionColumn";
        if (!keepsPaint) renderer->SetMaterial(mat);
    }
}
