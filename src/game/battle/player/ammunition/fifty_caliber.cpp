#include "engine/animation/animator.h"
#include "game/battle/player/ammunition/direct_hit.h"

namespace Player::AmmunitionSystem::Ammunitions {

/// A machine gun's tracer round.
class FiftyCaliber : public DirectHit {
    DECLARE_TYPE(FiftyCaliber, DirectHit);

public:
    void GoLive() override {
        DirectHit::GoLive();
        Get<Animator>()->SetBool("AmmoMoving", true);
    }
    // Leaving the scene clears the trail and resets the animator.
    void OnGoToPool() override {
        DirectHit::OnGoToPool();
        Node()->SetLocalScale(Vec3::One);
    }
};

DEFINE_TYPE(FiftyCaliber) { type.Needs<Animator>(); }

}  // namespace Player::AmmunitionSystem::Ammunitions
