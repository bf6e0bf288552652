#pragma once

#include "game/core/states/gameplay_state.h"

namespace Account {
class AccountLogin;
}
namespace UI {
struct GameData;
}
namespace VeltoHttpService {
struct HttpErrorResultDto;
}
namespace VeltoHttpService::Velto::AuthService::Dto {
struct GetCurrentLoginInformationsOutput;
}

namespace States {

/// The splash screen: it restores the session or signs a guest in, and then sends the player to the first scene.
class SignupState : public SceneState<SignupState> {
    DECLARE_TYPE(SignupState, SceneState<SignupState>);

public:
    using Session = VeltoHttpService::Velto::AuthService::Dto::GetCurrentLoginInformationsOutput;

    void Activate() override;
    void Deactivate() override;
    void UpdateState() override;

    void Continue() { pause = false; }
    void OnKyrLoginInformation(const Session& guestAuthOutput);
    void GoToFirstScene();
    /// Moves on whether or not the account has a cloud copy.
    void ProcessExistingData(const std::shared_ptr<UI::GameData>& /*cloudData*/) { GoToFirstScene(); }
    void ActivateMapButtons();
    void Load2dMap() { LoadMenu("MainScene"); }
    void Load3dMap() { LoadMenu("MainScene2"); }
    void DeleteAllData();

private:
    void OnCreate() override;
    void CheckLogin();
    void OnAuthenticated();
    void OnSessionFailed(const VeltoHttpService::HttpErrorResultDto& failure);
    void GotoLoginScene();
    Routine EnterFirstScene();
    void StartBeachTutorial();
    void StartBridgeTutorial();
    void LoadMenu(const std::string& sceneName);

    static inline PerRun<bool> replacedRefusedToken;

    /// Offers two main-menu scenes instead of moving on.
    bool useButtons = false;
    bool testScene = false;
    Ref<SceneNode> button2D;
    Ref<SceneNode> button3D;
    Ref<Account::AccountLogin> _accountLogin;
    /// Holds the bar and the backend check.
    bool pause = false;

    bool didAuth = false;
    bool isLeaving = false;
    float _barPercentValue = 0;
};

}  // namespace States
