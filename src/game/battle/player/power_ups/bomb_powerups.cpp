/*
 * Defines the bomb power-ups, which differ in their kind and in the damage and radius that the
 * scene's settings give them. Each spawn from the pool runs the shared OnPoolSpawn, which calls
 * the Arm that the macro writes for that bomb.
 */
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/player/power_ups/power_up.h"
#include "game/core/settings/scene_settings.h"

namespace Player::PowerUpSystem {

/// A bomb that the player calls down through the binoculars; the scene's settings give its strength.
class BombPowerup : public AmmunitionSystem::Ammunitions::FreeFallBomb, public IPowerUp {
    DECLARE_TYPE(BombPowerup, FreeFallBomb);

public:
    static constexpr PowerupUsageType UsageType = PowerupUsageType::Designated;

    void OnPoolSpawn() override {
        FreeFallBomb::OnPoolSpawn();
        // Runs at every spawn, so a reused bomb takes the current settings, and after the base
        // class, so these values have the last word.
        Arm(*SceneSettings::Instance());
    }

private:
    virtual void Arm(const SceneTuning& settings) = 0;
};

DEFINE_TYPE(BombPowerup) {}

// Name must be both a PowerupType enumerator and part of two settings members: GiantBomb reads
// Pwup_GiantBombDamage and Pwup_GiantBombDamageRadius.
#define BOMB_POWERUP(Name)                                              \
    class Name : public BombPowerup {                                   \
        DECLARE_TYPE(Name, BombPowerup);                                \
        PowerupType Kind() const override { return PowerupType::Name; } \
        void Arm(const SceneTuning& settings) override {                \
            Damage = settings.Pwup_##Name##Damage;                      \
            aoeRadius = settings.Pwup_##Name##DamageRadius;             \
        }                                                               \
    };                                                                  \
    DEFINE_TYPE(Name) {}

namespace PowerUpS {
BOMB_POWERUP(SoloBomb)
BOMB_POWERUP(MultipleBomb)
BOMB_POWERUP(GiantBomb)
}  // namespace PowerUpS

}  // namespace Player::PowerUpSystem
