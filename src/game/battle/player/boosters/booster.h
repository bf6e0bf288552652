#pragma once

#include "engine/scene/component.h"

class SoundClip;
struct SceneTuning;

namespace Player::BoosterSystem {

/// A trap that is laid on the field before a battle.
class Booster : public Component {
    DECLARE_TYPE(Booster, Component);

public:
    enum class BoosterType { Mine, Claymore, Barrel };

    virtual BoosterType Kind() const = 0;
};

/// A booster that blows up once, on friend and foe alike.
class AoeDamageBooster : public Booster {
    DECLARE_TYPE(AoeDamageBooster, Booster);

protected:
    struct Charge {
        float damage;
        float radius;
    };

    virtual Charge ChargeIn(const SceneTuning& settings) const = 0;
    virtual void DealDamage();

    Vec3 explosionMargin;

private:
    std::shared_ptr<SoundClip> explosionSoundEffect;
    Template explosionVisualEffect;
    bool _isTriggered = false;
};

}  // namespace Player::BoosterSystem
