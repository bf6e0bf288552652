/*
 * Registers the summoning list and its packs, whose template is required.
 */
#include "game/battle/units/allies/ally_pipeline_manager.h"

DEFINE_TYPE(AllyPipelineManager::AllyPack) {
    FIELD(allyTemplate).Required();
    FIELD(amount);
}

DEFINE_TYPE(AllyPipelineManager) { FIELD(allyPacks).Required(); }
