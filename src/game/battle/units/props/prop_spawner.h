/*
 * Declares a component that holds the lists which one call of Trigger works through.
 */
#pragma once

#include "engine/scene/component.h"

class Collider;

/// Switches a set piece to its wrecked state.
class PropSpawner : public Component {
    DECLARE_TYPE(PropSpawner, Component);

public:
    void Trigger();

private:
    std::vector<Ref<Collider>> disableColliders;
    std::vector<Ref<Collider>> activateColliders;
    std::vector<Ref<Component>> disableBehaviours;
    std::vector<Ref<Component>> activateBehaviours;
    std::vector<Ref<SceneNode>> disableObjects;
    std::vector<Ref<SceneNode>> activateObjects;
    // Spawned again by every Trigger, whereas the switches above end the same however often it
    // runs.
    std::vector<Template> spawnTemplates;
};
