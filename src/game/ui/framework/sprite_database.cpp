/*
 * Registers the record that pairs an id with a picture, and their list.
 */
#include "game/ui/framework/sprite_database.h"

#include "engine/render/picture.h"

DEFINE_TYPE(SpritePair) {
    FIELD(Id);
    FIELD(SpriteImage).Required();
}

DEFINE_TYPE(SpriteDatabase) { FIELD(spriteList); }
