/*
 * Uses the server info request as the test of the connection: any answer that the service reports
 * as success counts as connected. A failure runs the caller's action and then opens the popup that
 * the panel type names, if any. The popups differ only in their template and share one way of
 * opening.
 */
#include "game/online/checks/server_connection_manager.h"

#include "game/online/checks/no_connection_panel.h"
#include "game/online/services/service_info_service.h"

namespace {

void OpenPopup(const Template& popup, float delay) {
    // The popup is instantiated at once and only its visuals wait for the delay. The template
    // needs a NoConnectionPanel, whose method is called here without a test.
    Instantiate(popup)->Get<NoConnectionPanel>()->ActivateVisiualsInvoke(delay);
}

}  // namespace

DEFINE_TYPE(ServerConnectionManager) {
    FIELD(noConnectionPopupContentKey).Required();
    FIELD(noConnectionForContentPopupContentKey).Required();
    FIELD(signUpsPausedPopupContentKey).Required();
}

void ServerConnectionManager::CheckServerConnection(Owner owner, std::function<void()> OnSuccess,
                                                    std::function<void()> OnFail, float noConnectionPopUpDelay,
                                                    NoConnectionPanelType panelType) {
    const auto succeed = [OnSuccess](const auto&) {
        if (OnSuccess) OnSuccess();
    };
    // Captures copies, since it runs after CheckServerConnection has returned and its parameters
    // are gone.
    const auto fail = [=](const auto&) {
        using enum NoConnectionPanelType;
        if (OnFail) OnFail();
        // With the type None neither test holds, and the caller's OnFail is the only reaction.
        if (panelType == NoConnection) Instance()->OpenNoConnectionPopup(noConnectionPopUpDelay);
        if (panelType == NoConnectionForContent) Instance()->OpenNoConnectionForContentPopup(noConnectionPopUpDelay);
    };
    ServiceInfoService::Instance()->GetServerInfo(owner, succeed, fail);
}

void ServerConnectionManager::OpenNoConnectionPopup(float noConnectionPopUpDelay) const {
    OpenPopup(noConnectionPopupContentKey, noConnectionPopUpDelay);
}

void ServerConnectionManager::OpenNoConnectionForContentPopup(float noConnectionPopUpDelay) const {
    OpenPopup(noConnectionForContentPopupContentKey, noConnectionPopUpDelay);
}

void ServerConnectionManager::OpenSignUpsPausedPopup(float noConnectionPopUpDelay) const {
    OpenPopup(signUpsPausedPopupContentKey, noConnectionPopUpDelay);
}
