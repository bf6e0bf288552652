#pragma once

#include "engine/scene/component.h"

/// The menu's busy overlay, which closes itself when nothing else has.
class LoadingPanel : public Component {
    DECLARE_TYPE(LoadingPanel, Component);

    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
};

/// Enlarges the splash picture on a tablet.
class SplashScreenChanger : public Component {
    DECLARE_TYPE(SplashScreenChanger, Component);

    void OnCreate() override;
};

/// Opens a scene for a button, without the scene loader's checks.
class GotoSceneButtonController : public Component {
    DECLARE_TYPE(GotoSceneButtonController, Component);

public:
    void OnButtonPressed();

private:
    std::string GotoSceneName;
};
