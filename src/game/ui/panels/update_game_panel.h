#pragma once

#include "engine/scene/component.h"

class Button;

/// The loading scene's question whether content may be downloaded.
class UpdateGamePanel : public Component {
    DECLARE_TYPE(UpdateGamePanel, Component);

public:
    void ClickUpdateGameButton();
    /// Goes back to the main menu; after this, both buttons are ignored.
    void ExitDownload();
    void ClosePanel() { Node()->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> ConfirmButton;
    bool returningToMainMenu = false;
};
