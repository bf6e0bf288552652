/*
 * Holds what the effect power-ups share: creation by type, the bookkeeping of a use, the cooldown,
 * the sound and the countdown display. A use consumes the item, counts it in the statistics,
 * starts the cooldown on the button bar if there is one, and then announces the event.
 */
#include "game/battle/player/power_ups/effect_powerup.h"

#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/power_ups/power_up_settings.h"
#include "game/core/audio/audio_manager.h"
#include "game/economy/items/item_helper.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::PowerUpSystem {

DEFINE_TYPE(EffectPowerup) { OPERATION(UsePowerup); }

std::shared_ptr<EffectPowerup> EffectPowerup::Create(PowerupType type) {
    // The class is looked up by its name, so it must match the enumerator's; a mismatch shows only
    // at run time, as a null result.
    const Type* kind = Type::Find("Player.PowerUpSystem.PowerUpS." + NameOf(type), &TypeOf<EffectPowerup>());
    return kind ? kind->Create().As<EffectPowerup>() : nullptr;
}

void EffectPowerup::UsePowerup() {
    Consume(Kind());
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("Count_TotalPowerUpUsed", 1);
    // Must come before DoCooldown, which is given the value set here.
    SetCooldownTime();
    if (const auto bar = PowerUpButtonManager::Instance()) {
        bar->UpdatePowerupButtons();
        bar->DoCooldown(cooldownTime);
    }
    Managers::EventManager::Instance()->InvokePowerUpUseEvent(ToLower(GetType().name));
}

void EffectPowerup::SetCooldownTime() {
    switch (Kind()) {
        case PowerupType::ExplosiveAmmo: cooldownTime = 12; break;
        case PowerupType::TimeStopper: cooldownTime = 9; break;
        case PowerupType::BombShower: cooldownTime = 8; break;
        case PowerupType::MedicKit: cooldownTime = 3; break;
        // Other kinds keep the cooldownTime they already have.
        default: break;
    }
}

void EffectPowerup::PlaySound() const {
    AudioManager::Instance()->PlayAudio(PowerUpFxManager::Instance()->BundleOf(Kind()).AudioClips.at(0));
}

void EffectPowerup::ShowCountdown(int32_t seconds) const {
    const auto bar = PowerUpButtonManager::Instance();
    for (const auto& item : Game::Inventory::ItemHelper::GetAllPowerups()) {
        // Stops at the first item whose name matches; without a bar or a match, nothing is shown.
        if (bar && item->itemName == ItemNameOf(Kind())) return bar->ShowUsageTime(seconds, item->Icon());
    }
}

}  // namespace Player::PowerUpSystem
