#pragma once

#include "engine/scene/component.h"

class Text;

namespace UI::MainScreen::Popups {

/// A popup that shows one error message.
class ErrorPopup : public Component {
    DECLARE_TYPE(ErrorPopup, Component);

public:
    std::string ErrorText() const;
    void SetErrorText(const std::string& message);
    void ClosePopup();

private:
    Ref<Text> errorTextMesh;
};

}  // namespace UI::MainScreen::Popups
