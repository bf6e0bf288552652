#pragma once

#include "engine/scene/component.h"
#include "game/progression/levels/level.h"

class Material;
class Renderer;

/// The marker of one mission on the map: its paint and ribbon tell how far the player got, its model the kind.
class LevelIcon : public Component {
    DECLARE_TYPE(LevelIcon, Component);

public:
    /// 0, with an error in the log, for an index outside the campaign.
    static int32_t IndexToId(int32_t missionIndex);

    void Initialize(int32_t index);
    void UpdateValuesFromDefinitions() { Initialize(MissionIndex); }
    void InitializeFromScriptable(int32_t levelIndex, int32_t levelId);
    const std::shared_ptr<Game::Levels::Level>& CurrentData() const { return _currentData; }
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void SetStar();

    int32_t MissionIndex = 0;

private:
    void OnCreate() override { UpdateValuesFromDefinitions(); }
    void OnStart() override { SetStar(); }
    void SetIconModels();
    void OpenStar(int32_t index);
    void PaintAllMeshRends(const std::shared_ptr<Material>& mat);

    std::shared_ptr<Game::Levels::Level> _currentData;
    Ref<SceneNode> sniperLevel, antiAirLevel;
    std::shared_ptr<Material> enemyMat, allyMat, enemyTransMat, allyTransMat;
    Ref<Renderer> flagRenderer;
    Ref<SceneNode> stars, oneStarRibbon, twoStarRibbon, threeStarRibbon;
    Ref<SceneNode> lockedIcon;
    Ref<SceneNode> selection;
    bool _selected = false;
};
