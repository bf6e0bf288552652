/*
 * Schedules, on start or on request, a call that deactivates the node and then destroys this
 * component.
 */
#include "game/core/behaviours/disable_after_delay.h"

DEFINE_TYPE(DisableAfterDelay) {
    FIELD(workOnStart);
    FIELD(delay);
    OPERATION(DisableAfter);
    OPERATION(Disable);
}

void DisableAfterDelay::OnStart() {
    if (workOnStart) DisableAfter(delay);
}

void DisableAfterDelay::Disable() {
    Node()->SetActive(false);
    Destroy();
}
