#pragma once

#include <string_view>

namespace Player::PowerUpSystem {

/// What all ten power-ups share: their kind.
class IPowerUp {
public:
    enum class PowerupType {
        SoloBomb,
        MultipleBomb,
        GiantBomb,
        MedicKit,
        AlliedSupport,
        DoubleDamage,
        FasterGun,
        ExplosiveAmmo,
        BombShower,
        TimeStopper,
    };
    /// A designated one is aimed through the binoculars; the others act at once.
    enum class PowerupUsageType { Designated, EffectOnly };

    static constexpr PowerupUsageType UsageTypeOf(PowerupType type) {
        return type <= PowerupType::GiantBomb ? PowerupUsageType::Designated : PowerupUsageType::EffectOnly;
    }

    /// Its name in the player's inventory.
    static std::string_view ItemNameOf(PowerupType type);
    /// Takes one from that inventory, and counts the use.
    static void Consume(PowerupType type);

    virtual PowerupType Kind() const = 0;

protected:
    ~IPowerUp() = default;
};

}  // namespace Player::PowerUpSystem
