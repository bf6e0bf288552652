#pragma once

#include "game/core/states/modal_panel.h"

class Slider;
class Text;

namespace UI {

/// The sign-up scene's panel, with its progress bar.
class SplashPanel : public ModalPanel {
    DECLARE_TYPE(SplashPanel, ModalPanel);

public:
    Ref<Slider> loadingBar;
    Ref<Text> barPercentText;
};

}  // namespace UI
