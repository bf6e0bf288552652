/*
 * Declares the mission popup, whose public operations load a mission, start its battle or close
 * it, with one level held as the shared state of the private steps.
 */
#pragma once

#include "game/core/states/focus_clock.h"
#include "game/progression/levels/level.h"
#include "game/ui/map/battle_entry.h"

class EnemyDisplay;
class Text;

/// The popup that describes one mission, and starts it after a look at the lives alone.
class MissionDetailsPanel : public Component {
    DECLARE_TYPE(MissionDetailsPanel, Component);

public:
    void LoadMissionDetails(int32_t missionId);
    void ControlEnergy();
    // Skips both CheckLife and the start delay that ControlEnergy applies.
    void ByPassEnergySystem() { LoadBattle(); }
    void ExitButton();

    int32_t MissionId = 0;

private:
    void OnCreate() override;
    void OnFocusChanged(bool hasFocus) override { focusClock.CalculateAppLostFocusDuration(hasFocus); }
    void UpdateValues(const std::string& missionTitle);
    void SetShowStarValue(int32_t starValue);
    void LoadBattle();
    // Hides the node without destroying it, so the panel can be filled again.
    void ClosedObject() { Node()->SetActive(false); }

    BattleButtonFace face;
    Ref<EnemyDisplay> _enemyDisplay;
    Ref<Text> _missionText, _highScoreText;
    Ref<Button> _battleButton;
    Ref<SceneNode> _starGroup;
    std::shared_ptr<Game::Levels::Level> _currentData;
    FocusClock focusClock;
};
