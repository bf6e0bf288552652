#pragma once

#include "engine/scene/component.h"

class SoundClip;

namespace Enemy::Nav_AI {

/// Throws a boss in an arc, slowest at its top, and kills those whom he lands among.
class LeapModule : public Component {
    DECLARE_TYPE(LeapModule, Component);

public:
    /// The speeds are percent of the way in a second.
    void Leap(Vec3 target, float height, float leapMinSpeed, float leapMaxSpeed);
    bool IsLeaping() const { return interpolation < 1; }

private:
    void OnFrame() override;
    void Explode();

    Template leapExplosionEffect;
    float damageRadius = 0;
    std::shared_ptr<SoundClip> explosionSound;

    Vec3 startPosition;
    Vec3 targetPosition;
    float leapHeight = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float interpolation = 1;
};

}  // namespace Enemy::Nav_AI
