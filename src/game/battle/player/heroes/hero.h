#pragma once

#include "engine/data/asset.h"
#include "engine/scene/node_template.h"

class Picture;

namespace Player::HeroSystem {

/// What a hero does for the player when a battle starts.
class HeroEffect : public Asset {
    DECLARE_TYPE(HeroEffect, Asset);

public:
    virtual void ApplyEffect() {}

    std::string name;
    std::string description;
    std::shared_ptr<Picture> effectIcon;
};

/// A character that the player takes into battle.
class Hero : public Asset {
    DECLARE_TYPE(Hero, Asset);

public:
    int32_t id = 0;
    std::string name;
    std::string description;
    std::shared_ptr<Picture> heroSprite;
    bool chosen = false;
    bool defaultHero = false;
    int32_t starLevel = 0;
    bool locked = false;
    Template heroModelTemplate;
    std::vector<std::shared_ptr<HeroEffect>> heroEffects;
};

}  // namespace Player::HeroSystem
