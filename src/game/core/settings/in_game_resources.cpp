/*
 * Lets the first component created in a run copy its two assets to a new node that survives scene
 * changes, and makes that copy the instance.
 */
#include "game/core/settings/in_game_resources.h"

#include "game/battle/units/spawning/spawn_manager_setting_profile.h"
#include "game/ui/framework/sprite_database.h"

DEFINE_TYPE(InGameResources) {
    type.CreationOrder(-500);
    FIELD(spawnManagerStageSettings);
    FIELD(spriteDatabase);
}

void InGameResources::OnCreate() {
    // The flag is set before the copy is added, so the copy's own `OnCreate` returns here and does
    // not create another.
    if (std::exchange(*CreatedInGameResources, true)) return;
    const Ref<InGameResources> kept = SceneNode::Create("InGameResources")->Add<InGameResources>();
    kept->spawnManagerStageSettings = spawnManagerStageSettings;
    kept->spriteDatabase = spriteDatabase;
    kept->Node()->KeepAcrossScenes();
    SetInstance(kept);
}
