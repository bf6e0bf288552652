#pragma once

#include "engine/scene/component.h"

/// The box in which the scene's solid scenery is baked into a navigation mesh, when it is first needed.
class NavigationSurface : public Component {
    DECLARE_TYPE(NavigationSurface, Component);

public:
    /// Along the world's axes, around the node.
    Vec3 size{160, 60, 160};
    /// The colliders that count as ground and obstacles; triggers and those of bodies never do.
    LayerMask layers{Layer().Bit()};
    /// Ground below this world height is not walkable, such as the bed of the sea.
    std::optional<float> lowestGround;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};
