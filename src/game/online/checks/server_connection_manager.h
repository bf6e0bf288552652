#pragma once

#include "game/core/singleton.h"

/// Tells whether the backend answers, and opens a no-connection popup when it does not.
class ServerConnectionManager : public ScriptableSingleton<ServerConnectionManager> {
    DECLARE_TYPE(ServerConnectionManager, ScriptableSingleton<ServerConnectionManager>);

public:
    enum class NoConnectionPanelType { None, NoConnection, NoConnectionForContent };

    /// One of the two actions runs in a later frame, unless `owner` is gone by then; either may be null.
    static void CheckServerConnection(Owner owner, std::function<void()> OnSuccess,
                                      std::function<void()> OnFail = nullptr, float noConnectionPopUpDelay = 0,
                                      NoConnectionPanelType panelType = NoConnectionPanelType::None);

    void OpenNoConnectionPopup(float noConnectionPopUpDelay) const;
    void OpenNoConnectionForContentPopup(float noConnectionPopUpDelay) const;
    /// The same popup, telling that the backend takes no more new players from this address for a while.
    void OpenSignUpsPausedPopup(float noConnectionPopUpDelay) const;

private:
    Template noConnectionPopupContentKey;
    Template noConnectionForContentPopupContentKey;
    Template signUpsPausedPopupContentKey;
};
