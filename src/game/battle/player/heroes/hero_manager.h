#pragma once

#include "engine/scene/component.h"

namespace Player::HeroSystem {

class Hero;

/// Holds the chosen hero for the whole run.
class HeroManager : public Component, public HasInstance<HeroManager> {
    DECLARE_TYPE(HeroManager, Component);

public:
    void ApplyEffects();

    std::shared_ptr<Hero> CurrentHero;

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<Hero> defaultHero;
};

}  // namespace Player::HeroSystem
