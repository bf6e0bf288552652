#pragma once

#include "engine/physics/physics.h"
#include "game/battle/player/ammunition/ammunition.h"

namespace Player::AmmunitionSystem {

/// What a ray along the line of fire can strike.
LayerMask ShootableLayers();

/// A bullet whose target is fixed by a ray at launch; its flight only times the hit.
class DirectHit : public Ammunition {
    DECLARE_TYPE(DirectHit, Ammunition);

public:
    void GoLive() override;

protected:
    void OnPhysicsStep() override;
    virtual void CheckCollision();
    virtual void DoRaycastAndPickTarget() { PickTargetAhead(Node()); }
    void PickTargetAhead(Ref<SceneNode> origin);

    std::optional<RayHit> RcHit;

private:
    void DoCollision();
};

}  // namespace Player::AmmunitionSystem
