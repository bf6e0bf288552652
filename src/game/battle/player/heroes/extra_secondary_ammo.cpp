/*
 * Adds a hero's extra secondary rounds to the scene's settings and to the inventory, then
 * announces the change.
 */
#include "game/battle/player/heroes/hero.h"
#include "game/battle/player/inventory.h"
#include "game/core/settings/scene_settings.h"

namespace Player::HeroSystem::Effects {

/// Gives the secondary weapon more rounds.
class ExtraSecondaryAmmo : public HeroEffect {
    DECLARE_TYPE(ExtraSecondaryAmmo, HeroEffect);

public:
    void ApplyEffect() override {
        const auto inventory = Valdrake::Game::Inventory::Instance();
        SceneSettings::Instance()->SecondaryAmmoCount += ExtraSecondaryAmmoCount;
        inventory->SecondaryAmmo += ExtraSecondaryAmmoCount;
        // Inventory::SetUpSecondary works the reserve out afresh from the level's supply, so the
        // bonus is also left here for it to add.
        inventory->ExtraSecondaryAmmoAddition = ExtraSecondaryAmmoCount;
        // Comes last, so that listeners read the raised count.
        SceneSettings::InvokeDataChanged();
    }

private:
    int32_t ExtraSecondaryAmmoCount = 0;
};

DEFINE_TYPE(ExtraSecondaryAmmo) { FIELD(ExtraSecondaryAmmoCount); }

}  // namespace Player::HeroSystem::Effects
