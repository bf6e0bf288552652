#pragma once

#include "game/battle/player/power_ups/power_up.h"
#include "game/core/singleton.h"

class Material;
class SoundClip;

namespace Player::PowerUpSystem {

/// The tuning of the power-ups that act at once.
class PowerUpSettings : public ScriptableSingleton<PowerUpSettings> {
    DECLARE_TYPE(PowerUpSettings, ScriptableSingleton<PowerUpSettings>);

public:
    int32_t medkitHpAmount = 0;
    float explosiveAmmoDamageMultiplier = 1;

    // The bomb shower
    Template bombTemplate;
    float bombsPerSecond = 1;
    int32_t totalBombCount = 3;
    float raycastCooldown = 0.1f;
    float bombAreaRadius = 6;
};

/// What one power-up looks and sounds like.
struct PowerUpFxBundle {
    DECLARE_RECORD(PowerUpFxBundle);

    IPowerUp::PowerupType Type{};
    std::vector<Template> ParticleTemplates;
    std::vector<std::shared_ptr<SoundClip>> AudioClips;
    std::vector<std::shared_ptr<Material>> Materials;
};

/// The looks and sounds of all power-ups.
class PowerUpFxManager : public ScriptableSingleton<PowerUpFxManager> {
    DECLARE_TYPE(PowerUpFxManager, ScriptableSingleton<PowerUpFxManager>);

public:
    /// Throws when there is none.
    const PowerUpFxBundle& BundleOf(IPowerUp::PowerupType type) const;

private:
    std::vector<PowerUpFxBundle> PowerUpEffects;
};

}  // namespace Player::PowerUpSystem
