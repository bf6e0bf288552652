/*
 * Applies the effects of the power-ups that act at once. Each class body made by the macro changes
 * state that other parts of the battle read, mostly on singletons such as WeaponManager and
 * PlayerController, and the lasting ones start timers that put it back. EffectPowerup::UsePowerup
 * comes last in each, so a use that returns early skips the bookkeeping. DamageMultiplier is
 * shared: both DoubleDamage and ExplosiveAmmo write it through BoostFor.
 */
#include "game/battle/flow/hud/screen_particle_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/player/power_ups/bomb_shower_spawner.h"
#include "game/battle/player/power_ups/effect_powerup.h"
#include "game/battle/player/power_ups/power_up_settings.h"
#include "game/battle/player/weapons/weapon_manager.h"

/// Declares the class of one power-up, which the bar finds by its type's name, and opens its UsePowerup.
#define EFFECT_POWERUP(Name)                                            \
    class Name : public EffectPowerup {                                 \
        DECLARE_TYPE(Name, EffectPowerup);                              \
                                                                        \
    public:                                                             \
        PowerupType Kind() const override { return PowerupType::Name; } \
        void UsePowerup() override;                                     \
    };                                                                  \
    DEFINE_TYPE(Name) {}                                                \
    void Name::UsePowerup()

namespace Player::PowerUpSystem::PowerUpS {

using WeaponSystem::WeaponManager;

namespace {

// Effects last by the wall clock, whatever the time scale.
constexpr double GunBoostSeconds = 15;
// Whole seconds, because ShowCountdown takes an int32_t; the gun boosts show no countdown.
constexpr int32_t ExplosiveAmmoSeconds = 10;
constexpr int32_t SlowMotionSeconds = 7;
// The look outlasts the slowdown by 0.3 seconds, so the time scale is back before the picture is.
constexpr double SlowMotionLookSeconds = 7.3;

constexpr float SlowMotionScale = 0.2f;
constexpr float FasterFireRate = 1.7f;
constexpr int32_t SupportingAllies = 5;

// Stores the value instead of multiplying it in, so using DoubleDamage twice gives 2 and not 4.
// The timer then writes 1, the neutral factor, and not the value found before.
void BoostFor(double seconds, float WeaponManager::*multiplier, float value) {
    const auto hub = WeaponManager::Instance();
    (*hub).*multiplier = value;
    StartTimer(hub, seconds, [hub, multiplier] { (*hub).*multiplier = 1; });
}

}  // namespace

EFFECT_POWERUP(DoubleDamage) {
    BoostFor(GunBoostSeconds, &WeaponManager::DamageMultiplier, 2);
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(FasterGun) {
    BoostFor(GunBoostSeconds, &WeaponManager::FireRateMultiplier, FasterFireRate);
    Managers::ScreenParticleManager::Instance()->PlayEffect("fasterGun");
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(ExplosiveAmmo) {
    const auto hub = WeaponManager::Instance();
    const auto weapon = hub->ActiveWeaponInstance()->Get<WeaponSystem::Weapon>();
    // Both BundleOf and at(0) throw when content lacks the glow, and here that happens before any
    // weapon state has changed.
    const auto glow = PowerUpFxManager::Instance()->BundleOf(Kind()).Materials.at(0);
    BoostFor(ExplosiveAmmoSeconds, &WeaponManager::DamageMultiplier,
             PowerUpSettings::Instance()->explosiveAmmoDamageMultiplier);
    hub->ExplosiveDamageActivated = true;
    weapon->ApplyEffectMaterial(glow);
    StartTimer(hub, ExplosiveAmmoSeconds, [hub] { hub->ExplosiveDamageActivated = false; });
    // The timer holds the weapon that got the glow, so the same one loses it even if another is
    // active ten seconds later.
    StartTimer(weapon, ExplosiveAmmoSeconds, [weapon, glow] { weapon->RemoveEffectMaterial(glow); });
    ShowCountdown(ExplosiveAmmoSeconds);
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(TimeStopper) {
    const auto player = PlayerController::Instance();
    const auto rig = CameraManager::Instance();
    PlayerController::TimeFlow = PlayerController::TimeSpeed::SlowMotion;
    // At 0.2, the seven seconds on the clock let only 1.4 seconds of game time pass.
    Time::SetScale(SlowMotionScale);
    player->UpdateMode = PlayerController::TimeMode::Unscaled;
    PlaySound();
    rig->ApplySlowmotionFX();

    StartTimer(WholeRun(), SlowMotionSeconds, [player] {
        PlayerController::TimeFlow = PlayerController::TimeSpeed::Normal;
        // A scale of 0 is left alone, so the end of the effect does not set a halted game running.
        // TimeFlow is static and goes back to Normal in either case.
        if (player && Time::Scale() > 0) Time::SetScale(1);
    });
    StartTimer(player, SlowMotionLookSeconds, [player] { player->UpdateMode = PlayerController::TimeMode::Scaled; });
    StartTimer(rig, SlowMotionLookSeconds,
               [rig] { rig->ReturnToOriginalPostProcessFX(CameraManager::Look::SlowMotion); });
    ShowCountdown(SlowMotionSeconds);
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(MedicKit) {
    const auto health = PlayerManagerSingleton::Instance();
    // At full health nothing is healed, and the return also skips the bookkeeping below.
    if (health->PlayerCurHp >= health->playerMaxHp) return;
    health->AddHP(PowerUpSettings::Instance()->medkitHpAmount);
    Managers::ScreenParticleManager::Instance()->PlayEffect("heal");
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(AlliedSupport) {
    Managers::LevelManager::Instance()->ChangeRemainingAllyCount(SupportingAllies);
    EffectPowerup::UsePowerup();
}

EFFECT_POWERUP(BombShower) {
    PlaySound();
    BombShowerSpawner::Instance()->DropBombShower();
    EffectPowerup::UsePowerup();
}

}  // namespace Player::PowerUpSystem::PowerUpS
