#pragma once

#include "game/core/states/focus_clock.h"
#include "game/core/states/gameplay_state.h"

namespace States {

/// The main menu: each time it becomes current it saves, refreshes what may have changed and opens what is due.
class MenuState : public SceneState<MenuState> {
    DECLARE_TYPE(MenuState, SceneState<MenuState>);

public:
    static inline PerRun<Event<>> OnMenuStateActive;

    void Activate() override;
    void Deactivate() override { modalPanel->HideModal(); }
    void UpdateState() override { ElapseTime(); }

    void OpenMissionDetails(int32_t missionId);
    void CloseMissionDetails();
    /// Reports this visit of the menu under its own session number.
    void SendMainMenuAnalyzeData();

private:
    void OnStart() override { _sceneFullyLoaded = true; }
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void OnFocusChanged(bool hasFocus) override { focusClock.CalculateAppLostFocusDuration(hasFocus); }
    static void OpenDuePopups();
    static void SettleLivesNotification();

    FocusClock focusClock;
    bool _sceneFullyLoaded = false;
};

/// Builds the menu's analysis record and posts it; the buttons that start a battle pass a new session number.
void SendMainMenuAnalysis(const std::string& menuSessionNumber);

}  // namespace States
