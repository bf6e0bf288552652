/*
 * Runs the popup's retry: a click waits a random time within minWaitOnRetry, then asks the
 * backend. A failure makes the popup ready for another click, and a success loads the start scene.
 */
#include "game/online/checks/no_connection_panel.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/core/loading/scene_loader_manager.h"
#include "game/online/checks/server_connection_manager.h"

DEFINE_TYPE(NoConnectionPanel) {
    FIELD(retryButton).Required();
    FIELD(loadingIcon).Required();
    FIELD(minWaitOnRetry);
    FIELD(visiuals).Required();
    OPERATION(OnClickRetryConnection);
}

void NoConnectionPanel::ActivateVisiuals() {
    for (const Ref<SceneNode>& visual : visiuals) visual->SetActive(true);
}

void NoConnectionPanel::OnClickRetryConnection() {
    // Stays locked until OnConnectionFailed, so a second click cannot start another check
    // meanwhile.
    retryButton->SetInteractable(false);
    loadingIcon->SetActive(true);
    CallAfter(Random::Range(minWaitOnRetry.x, minWaitOnRetry.y), &NoConnectionPanel::RetryConnection);
}

void NoConnectionPanel::RetryConnection() {
    // No panel type is passed, so a failed retry opens no second popup on top of this one.
    ServerConnectionManager::CheckServerConnection(
        this, [this] { OnConnected(); }, [this] { OnConnectionFailed(); });
}

void NoConnectionPanel::OnConnectionFailed() {
    retryButton->SetInteractable(true);
    loadingIcon->SetActive(false);
}

void NoConnectionPanel::OnConnected() {
    loadingIcon->SetActive(false);
    SceneLoaderManager::Instance()->LoadStartScene();
}
