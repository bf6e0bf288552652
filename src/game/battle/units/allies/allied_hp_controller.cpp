/*
 * Puts the health of an allied soldier between Damageable and the controllers that move him.
 * Damage goes to the base first and then refreshes the ally bar, and a death is handed to
 * whichever ally controllers the soldier carries.
 */
#include "game/battle/units/allies/allied_hp_controller.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/allies/allied_controller.h"
#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/allies/nav_cosmetic_ally.h"
#include "game/battle/units/infantry/troop_animation_module.h"

DEFINE_TYPE(AlliedHpController) {}

void AlliedHpController::OnCreate() {
    Damageable::OnCreate();
    _tam = Get<TroopAnimationModule>();
}

void AlliedHpController::TakeDamage(float damage, DamageSource source, DamageType type) {
    Damageable::TakeDamage(damage, source, type);
    Managers::LevelManager::Instance()->UpdateAllyBar(false);
}

void AlliedHpController::CheckDeath(DamageSource source, DamageType type) {
    // Without a TroopAnimationModule the check ends before TryDie, so such an ally does not die
    // here.
    if (_tam && TryDie()) Death(source, type);
}

void AlliedHpController::Death(DamageSource, DamageType) {
    // The three kinds of ally are looked up independently, and one that is absent is skipped.
    if (const auto ally = Get<NavAllyController>()) ally->InstantDie();
    if (const auto routeAlly = Get<AlliedController>()) routeAlly->InstantDie();
    if (const auto cosmeticAlly = Get<NavCosmeticAlly>()) cosmeticAlly->Died();
}
