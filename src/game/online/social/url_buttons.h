#pragma once

#include "engine/scene/component.h"

class Text;

/// Opens the game's store page and the operator's page on the social network.
class UrlButtons : public Component {
    DECLARE_TYPE(UrlButtons, Component);

public:
    void RateButtonClick();
    void UpdateGameButtonClick();
    void UpdateLikeButtonClick();

private:
    /// Tells the player when the address in this setting cannot be opened.
    void Open(std::string_view setting);
    void TellFailure(const std::string& address);

    /// Where a popup of its own says that a link failed, showing the popup again; else the popup manager's error.
    Ref<Text> messageText;
};
