#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class Animator;

/// The menu's invitation to a guest to sign in and keep the progress, which shines every third battle.
class SocialConnectButton : public Component {
    DECLARE_TYPE(SocialConnectButton, Component);

public:
    void OnClickButton();
    void OnGameLoaded();

private:
    void OnEnable() override;
    void OnDestroy() override;

    Ref<Animator> animator;
    /// The plays counted at the first save load of this run of the application.
    static inline PerRun<int32_t> _totalPlayCountOnGameLaunch{-1};
};

/// The menu's sign-in button, shown while the server answers.
class MainSceneLoginButton : public Component {
    DECLARE_TYPE(MainSceneLoginButton, Component);

public:
    void OnConnection();
    void OnNoConnection();
    void SetAnroidLayout();

private:
    void OnCreate() override;

    Ref<SceneNode> appleIcon;
    Ref<Animator> animator;
};
