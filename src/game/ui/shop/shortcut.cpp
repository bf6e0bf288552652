#include "game/ui/shop/shortcut.h"

#include "engine/ui/text.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(Shortcut) {
    FIELD(headerText).Required();
    FIELD(countPromptText).Required();
    FIELD(countText).Required();
}

}  // namespace UI::MainScreen::Popups
