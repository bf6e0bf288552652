/*
 * Applies a whole change of scene state in one call: Trigger switches the listed colliders,
 * behaviours and nodes off or on, then spawns the pieces at this node's position and rotation.
 */
#include "game/battle/units/props/prop_spawner.h"

#include "engine/physics/collider.h"
#include "game/core/pools/object_pooler.h"

DEFINE_TYPE(PropSpawner) {
    FIELD(disableColliders);
    FIELD(activateColliders);
    FIELD(disableBehaviours);
    FIELD(activateBehaviours);
    FIELD(disableObjects);
    FIELD(activateObjects);
    FIELD(spawnTemplates);
    OPERATION(Trigger);
}

void PropSpawner::Trigger() {
    for (const auto& collider : disableColliders) collider->SetEnabled(false);
    for (const auto& behaviour : disableBehaviours) behaviour->SetEnabled(false);
    // The activate lists come after their disable lists, so a collider or behaviour named in both
    // ends up enabled. The same order holds for the nodes below.
    for (const auto& collider : activateColliders) collider->SetEnabled(true);
    for (const auto& behaviour : activateBehaviours) behaviour->SetEnabled(true);
    for (const auto& object : disableObjects) object->SetActive(false);
    for (const auto& object : activateObjects) object->SetActive(true);
    for (const Template& piece : spawnTemplates) {
        Utilities::ObjectPooler::Instance()->Spawn(piece, Node()->Position(), Node()->WorldRotation());
    }
}
