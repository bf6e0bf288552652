#pragma once

#include "engine/data/asset.h"

class Picture;

/// A picture under the number that saved items remember it by.
struct SpritePair {
    DECLARE_RECORD(SpritePair);

    int32_t Id = 0;
    std::shared_ptr<Picture> SpriteImage;
};

/// The pictures of all items.
class SpriteDatabase : public Asset {
    DECLARE_TYPE(SpriteDatabase, Asset);

public:
    std::vector<SpritePair> spriteList;
};
