/*
 * Lists the fields that heroes and their effects read from data; a hero must have a name, and the
 * rest may be left out.
 */
#include "game/battle/player/heroes/hero.h"

#include "engine/render/picture.h"

namespace Player::HeroSystem {

DEFINE_TYPE(HeroEffect) {
    FIELD(name);
    FIELD(description);
    FIELD(effectIcon);
}

DEFINE_TYPE(Hero) {
    FIELD(id);
    FIELD(name).Required();
    FIELD(description);
    FIELD(heroSprite);
    FIELD(chosen);
    FIELD(defaultHero);
    FIELD(starLevel);
    FIELD(locked);
    FIELD(heroModelTemplate);
    FIELD(heroEffects);
}

}  // namespace Player::HeroSystem
