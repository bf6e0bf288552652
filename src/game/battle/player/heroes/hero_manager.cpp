/*
 * Keeps one manager across scenes, picks its hero at the start and applies that hero's effects on
 * request.
 */
#include "game/battle/player/heroes/hero_manager.h"

#include "game/battle/player/heroes/hero.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Player::HeroSystem {

DEFINE_TYPE(HeroManager) { FIELD(defaultHero); }

void HeroManager::OnCreate() {
    if (ClaimInstance()) {
        Node()->KeepAcrossScenes();
    } else {
        Node()->Destroy();
    }
}

void HeroManager::OnStart() {
    const auto mediator = UIDataMediator::Instance();
    // The default stands in only when there is no mediator; without a hero, ApplyEffects does
    // nothing.
    CurrentHero = mediator ? mediator->GetChosenHero() : defaultHero;
}

void HeroManager::ApplyEffects() {
    if (!CurrentHero) return;
    for (const auto& effect : CurrentHero->heroEffects) effect->ApplyEffect();
}

}  // namespace Player::HeroSystem
