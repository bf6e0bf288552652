#pragma once

#include "game/core/channels/event_models.h"
#include "game/core/states/gameplay_state.h"

namespace States {

/// The gameplay state of a battle: it runs the clock and the wave schedule until the director ends the fight.
class CombatState : public SceneState<CombatState> {
    DECLARE_TYPE(CombatState, SceneState<CombatState>);

public:
    /// Whether a battle is the game manager's current state.
    static bool IsCurrent();

    void Activate() override;
    void Deactivate() override;
    void UpdateState() override;

    /// Reports the kill snapshots; `success` is 1 for a won battle.
    void SendEventData(int32_t success);
    void UpdateShieldSlider(float barValue, float maxValue, bool isPlayer);
    void StopShine();
    void FinishedCombat() { isCombatActive = false; }

    bool isCombatActive = false;

private:
    void OnStart() override;
    void TakeKillSnapshot();
    void WarnOfEnemiesLeft();
    void ShowEnemiesLeft();

    std::vector<GameEvents::EventModels::EnemyKillEventModel> EnemyKillEventModels;
    bool EnemiesonthemapNofication = false;
    int32_t _totalEnemyCount = 0;
};

}  // namespace States
