#pragma once

#include "engine/scene/component.h"

class Text;

namespace UI::MainScreen::Popups {

/// The overlay that offers what is missing for diamonds.
class Shortcut : public Component {
    DECLARE_TYPE(Shortcut, Component);

public:
    void UseDiamonds();

    Ref<Text> headerText;
    Ref<Text> countPromptText;
    Ref<Text> countText;
    int32_t diamondAmount = 0;
    std::function<void()> callbackDelegate;

private:
    void OnEnable() override { ChooseButtonText(); }
    void ChooseButtonText();

    Ref<Text> buttonText;
};

}  // namespace UI::MainScreen::Popups
