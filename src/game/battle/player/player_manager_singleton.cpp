/*
 * Keeps two pools of hit points: damage drains the vehicle's first and touches the player's only
 * once the vehicle stands at zero. Starting up copies the damage multiplier from the scene's
 * settings and fills both pools; a later change of the settings refreshes the multiplier alone.
 * Damage, healing and resetting each end by refreshing the level's ally bar.
 */
#include "game/battle/player/player_manager_singleton.h"

#include "game/battle/flow/hud/circular_damage_indicator_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/core/settings/scene_settings.h"

namespace Player {

using Managers::LevelManager;

DEFINE_TYPE(PlayerManagerSingleton) {
    FIELD(playerMaxHp);
    FIELD(playerVehicleMaxHp);
    FIELD(PlayerCurHp).RunTime();
    FIELD(PlayerVehicleCurHp).RunTime();
    FIELD(_playerIsDead).RunTime();
    OPERATION(TakeDamage);
    OPERATION(AddHP);
    OPERATION(ResetHp);
}

void PlayerManagerSingleton::OnCreate() {
    BecomeInstance();
    SceneSettings::DataChanged->Subscribe(this, &PlayerManagerSingleton::UpdateDamageMultiplier);
}

void PlayerManagerSingleton::OnStart() {
    ActivePlayerController = PlayerController::Instance();
    UpdateDamageMultiplier();
    ResetHp();
}

void PlayerManagerSingleton::UpdateDamageMultiplier() {
    _damageMultiplier = SceneSettings::Instance()->damageToPlayerMultiplier;
}

void PlayerManagerSingleton::TakeDamage(int32_t damage, bool playSound, Ref<SceneNode> damageDealer) {
    const auto level = LevelManager::Instance();
    // Hits that land after combat has ended are dropped whole, before they can raise an indicator.
    if (level->IsCombatEnded()) return;
    if (damageDealer) Managers::CircularDamageIndicatorManager::Instance()->SummonDamageIndicator(damageDealer);

    const int32_t scaled = ToInt(_damageMultiplier * static_cast<float>(damage));
    // One hit drains one pool, with no carry-over: a scaled hit of 30 on a vehicle with 10 left
    // takes it to 0 and leaves PlayerCurHp as it was.
    if (PlayerVehicleCurHp > 0) {
        PlayerVehicleCurHp = std::max(0, PlayerVehicleCurHp - scaled);
    } else {
        PlayerCurHp = std::max(0, PlayerCurHp - scaled);
        ActivePlayerController->ShowDamageEffect(playSound);
    }
    level->UpdateAllyBar(true);
    // The exchange sets the flag and yields its old value, so further hits at zero do not report
    // the death again.
    if (PlayerCurHp <= 0 && !std::exchange(_playerIsDead, true)) level->OnPlayerDied();
}

void PlayerManagerSingleton::AddHP(int32_t health) {
    PlayerCurHp = std::min(playerMaxHp, PlayerCurHp + health);
    LevelManager::Instance()->UpdateAllyBar(false);
}

void PlayerManagerSingleton::ResetHp() {
    PlayerCurHp = playerMaxHp;
    PlayerVehicleCurHp = playerVehicleMaxHp;
    LevelManager::Instance()->UpdateAllyBar(false);
}

}  // namespace Player
