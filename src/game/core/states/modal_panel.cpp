/*
 * Registers the panel type and the calls it offers as operations.
 */
#include "game/core/states/modal_panel.h"

DEFINE_TYPE(UI::ModalPanel) {
    OPERATION(ShowModal);
    OPERATION(HideModal);
    OPERATION(PullData);
}
