/*
 * Registers the four events as fields and the need for a UiRect.
 */
#include "engine/ui/pointer/pointer_events.h"

#include "engine/ui/ui_rect.h"

DEFINE_TYPE(PointerEvents) {
    type.Needs<UiRect>();
    FIELD(onDown);
    FIELD(onUp);
    FIELD(onClick);
    FIELD(onDrag);
}
