#include "game/ui/loot/chest_opener.h"

#include "engine/ui/text.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(ChestOpener) {
    FIELD(unlockButtonsArea).Required();
    FIELD(skipButtonsArea).Required();
    FIELD(headerText).Required();
    FIELD(diamondCountText).Required();
}

}  // namespace UI::MainScreen::Popups
