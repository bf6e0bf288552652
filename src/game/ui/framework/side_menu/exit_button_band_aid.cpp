/*
 * Restores the mirrored scale of two nodes in any frame where their vertical scale is not -1.
 */
#include "game/ui/framework/side_menu/exit_button_band_aid.h"

DEFINE_TYPE(ExitButtonBandAid) {
    FIELD(txt).Required();
    FIELD(bg).Required();
}

void ExitButtonBandAid::OnFrame() {
    for (const Ref<SceneNode>& node : {txt, bg}) {
        if (node->LocalScale().y != -1) node->SetLocalScale({1, -1, 1});
    }
}
