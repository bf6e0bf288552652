/*
 * Creates marks for the compass strip from a list of templates, as children of the strip's mask.
 */
#include "game/battle/flow/hud/indicators/compass_manager.h"

DEFINE_TYPE(CompassManager) {
    FIELD(angleToPositionMultiplier);
    FIELD(compassCenter).Required();
    FIELD(pointMask).Required();
    FIELD(pointTypes).Required();
}

Ref<SceneNode> CompassManager::CreatePoint(int32_t pointTypeIndex) {
    // The index is checked by at(), so one outside pointTypes throws; a negative one becomes huge
    // in the cast and throws too.
    return pointMask ? Instantiate(pointTypes.at(static_cast<size_t>(pointTypeIndex)), pointMask) : nullptr;
}
