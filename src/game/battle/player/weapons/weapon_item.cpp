/*
 * Registers the fields of a gun's profile with the engine's type system.
 */
#include "game/battle/player/weapons/weapon_item.h"

#include "engine/render/picture.h"
#include "game/battle/player/weapons/weapon_stat_template.h"

namespace Player::WeaponSystem::WeaponItemSystem {

DEFINE_TYPE(WeaponItem) {
    FIELD(id);
    FIELD(type);
    FIELD(name).Required();
    FIELD(description);
    FIELD(tier);
    FIELD(weaponSprite);
    FIELD(chosen);
    FIELD(locked);
    FIELD(usedCard);
    FIELD(showcaseScaler);
    FIELD(weaponTemplate);
    FIELD(defaultWeapon);
    // Weapon::Initialize takes a secondary gun's statistics from the first entry, so that gun's
    // list must hold at least one.
    FIELD(weaponStats).Required();
    FIELD(buyingCurrencies);
    FIELD(coinCosts);
    FIELD(cardCosts);
    FIELD(orderInArmoryCategory);
    FIELD(SpriteArray);
}

}  // namespace Player::WeaponSystem::WeaponItemSystem
