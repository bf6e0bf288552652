/*
 * Registers the sign-up panel's loading bar and percentage text, both required.
 */
#include "game/ui/framework/splash_panel.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace UI {

DEFINE_TYPE(SplashPanel) {
    FIELD(loadingBar).Required();
    FIELD(barPercentText).Required();
}

}  // namespace UI
