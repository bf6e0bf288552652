/*
 * Passes the picked support subject from a toggle's label to the shared SupportManager.
 */
#include "game/online/support/support_manager.h"

#include "engine/ui/text.h"

DEFINE_TYPE(SupportManager) {
    FIELD(currentToggleString);
    FIELD(CurrentToggleName).RunTime();
}

DEFINE_TYPE(SupportTitle) {
    FIELD(test).Required();
    OPERATION(ChangeSupportTitle);
}

void SupportTitle::ChangeSupportTitle() {
    const Ref<SupportManager> manager = SupportManager::Instance();
    manager->CurrentToggleName = test->text;
    // The label is optional; the name above is stored even without it.
    if (manager->currentToggleString) manager->currentToggleString->text = test->text;
}
