#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/progression/levels/level.h"

class UiRect;

/// A row of bullets for the levels of the current group, with an indicator over the one being played.
class LevelProgressUI : public Component {
    DECLARE_TYPE(LevelProgressUI, Component);

    void OnStart() override;
    void CreateBullets();
    void PositionLevelIndicator();
    const Template& BulletOf(const Game::Levels::Level& level) const;

    Ref<UiRect> levelIndicator;
    float levelIndicatorHeight = 0;
    Template normalLevelBullet, sniperLevelBullet, antiAirLevelBullet, bossLevelBullet;
    Color uncompletedBulletColor;
    std::vector<Ref<SceneNode>> bullets;
    Game::Levels::LevelList levelsInRange;
};
