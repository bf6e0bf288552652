#pragma once

#include "engine/scene/component.h"

class SoundClip;

/// The blast and the fires that a flamethrower trooper leaves when he dies.
class FlameThrowerExploder : public Component {
    DECLARE_TYPE(FlameThrowerExploder, Component);

public:
    void Explode();

private:
    void LightFire();

    float damage = 0;
    float damageRadius = 0;
    std::shared_ptr<SoundClip> explosionSoundEffect;
    Template explosionVisualEffect;
    Template explosionVisualEffect2;
    Template fireVisiualEffect1;
    int32_t fireCount = 0;
    float fireMaxDistance = 0;
};
