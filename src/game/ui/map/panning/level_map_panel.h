#pragma once

#include "game/core/states/modal_panel.h"

/// The flat map: it numbers the icons below it and marks the current mission.
class LevelMapPanel : public UI::ModalPanel, public HasInstance<LevelMapPanel> {
    DECLARE_TYPE(LevelMapPanel, UI::ModalPanel);

public:
    void SetMissionIndexes();

private:
    void OnStart() override;

    Ref<SceneNode> currentMission;
};
