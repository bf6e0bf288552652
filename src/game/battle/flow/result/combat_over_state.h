/*
 * Holds one status for the way a battle ended, UnCompleted until a setter or a direct assignment
 * changes it. A quit goes straight to ReportInterruption, with no check of the status in OnQuit.
 */
#pragma once

#include "game/core/states/gameplay_state.h"

namespace UI {

/// The gameplay state that follows a battle and holds how it ended.
class CombatOverState : public States::SceneState<CombatOverState> {
    DECLARE_TYPE(CombatOverState, States::SceneState<CombatOverState>);

public:
    enum class Status { UnCompleted, Surrender, PlayerDied, AllEnemyDied, AmmoFinished, StateClear, EnemyInvaded };

    void Activate() override;
    void Deactivate() override;
    void UpdateState() override {}

    void SetStatusSurrender() { status = Status::Surrender; }
    void SetStatusUnCompleted() { status = Status::UnCompleted; }
    void SendCombatOverAnalytics();
    void SendInGameAnalyzeData(const std::string& levelName);

    // Outcomes without a setter, such as PlayerDied, have to be assigned here directly.
    Status status = Status::UnCompleted;

private:
    void OnStart() override { _sceneFullyLoaded = true; }
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { ReportInterruption(); }
    void ReportInterruption();

    // Stays false until OnStart runs.
    bool _sceneFullyLoaded = false;
};

}  // namespace UI
