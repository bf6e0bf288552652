/*
 * Switches one canvas on or off on request, and off at the start if so configured; without a
 * canvas nothing happens.
 */
#include "game/ui/framework/canvas_hider.h"

#include "engine/ui/canvas.h"

DEFINE_TYPE(CanvasHider) {
    FIELD(canvasToHide);
    FIELD(hideOnStart);
    OPERATION(Hide);
    OPERATION(UnHide);
}

void CanvasHider::OnStart() {
    if (hideOnStart) Hide();
}

void CanvasHider::Hide() {
    if (canvasToHide) canvasToHide->SetEnabled(false);
}

void CanvasHider::UnHide() {
    if (canvasToHide) canvasToHide->SetEnabled(true);
}
