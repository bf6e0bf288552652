/*
 * Registers the colour and its setters for whatever is drawn in a node's rectangle.
 */
#include "engine/ui/graphic.h"

DEFINE_TYPE(Graphic) {
    type.Needs<UiRect>();
    FIELD(color);
    OPERATION(SetColor);
    OPERATION(SetAlpha);
}
