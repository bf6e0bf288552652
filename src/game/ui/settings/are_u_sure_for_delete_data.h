#pragma once

#include "engine/scene/component.h"

class Text;

namespace UI::MainScreen::Popups {

/// Asks before the stored preferences are deleted, then leads back to the sign-up scene.
class AreUSureForDeleteData : public Component {
    DECLARE_TYPE(AreUSureForDeleteData, Component);

public:
    void Initialize();
    void OnConfirm();
    static void DeleteAllData();
    void Onclose();
    static void GotoSignUpScene();

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<SceneNode> cancelButton;
    Ref<SceneNode> confirmButton;
    Ref<SceneNode> gotoSignUpSceneButton;
    bool _isFirstTime = true;
};

}  // namespace UI::MainScreen::Popups
