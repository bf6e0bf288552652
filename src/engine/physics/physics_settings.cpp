/*
 * Once loaded, turns the layer names in `apart` into masks by layer index.
 */
#include "engine/physics/physics_settings.h"

DEFINE_TYPE(PhysicsSettings) {
    FIELD(swept);
    FIELD(apart);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : apart) ignored.at(Layer::Named(name).Index()) = others;
}
