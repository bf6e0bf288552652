#pragma once

#include "game/core/states/gameplay_state.h"

class Text;
namespace UI::InGame {
class LoadingScreenPanel;
}

namespace States {

/// The state of the loading scene: it loads the next scene, tells how that is going, and then lets it start.
class LoadingScreenState : public SceneState<LoadingScreenState> {
    DECLARE_TYPE(LoadingScreenState, SceneState<LoadingScreenState>);

public:
    void Activate() override;
    void Deactivate() override;
    void UpdateState() override;
    void OpenDownloadUIGroup();

private:
    void OnCreate() override;
    void OnDestroy() override { Deactivate(); }
    void ListenToLoader();
    Routine DownloadCheckSequence();
    Routine ActivateAfterMinimumTime();
    void ShowStatus(std::string status);
    Ref<UI::InGame::LoadingScreenPanel> Panel() const;

    float minTimeBeforeNextLevel = 0;
    Ref<Text> loadingText;
    float startTime = 0;
    bool isDownloading = false;
};

}  // namespace States
