/*
 * Runs a bombardment as a chain of routines: a countdown, then shells dropped at a steady rate
 * near random enemies. When there is no enemy to aim at, a separate routine looks for a clear spot
 * and drops a shell that deals no damage. _bombardActive covers the dropping alone, not the
 * countdown before it or searches that outlast it.
 */
#include "game/battle/player/power_ups/bomb_shower_spawner.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/player/power_ups/power_up_settings.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/pools/object_pooler.h"

using Player::PowerUpSystem::PowerUpSettings;

namespace {

constexpr std::array CountDownMessages{"3", "2", "1", "TAKE COVER!"};
constexpr float DropHeight = 30;

Vec3 RandomOffset() {
    const float x = Random::Range(-0.5f, 1.0f);
    return Vec3{x, 0, Random::Range(-0.5f, 1.0f)} * PowerUpSettings::Instance()->bombAreaRadius;
}

void DropShellOn(Vec3 spot, bool dealsDamage) {
    const Template& original = PowerUpSettings::Instance()->bombTemplate;
    const auto node = Utilities::ObjectPooler::Instance()->Spawn(original, spot + Vec3::Up * DropHeight,
                                                                 original.Root()->LocalRotation());
    // The pool may hand back nothing; that shell is then skipped, though Bombard still counts it.
    if (!node) return;
    const auto shell = node->Get<Player::AmmunitionSystem::Ammunitions::MortarShell>();
    // Written on every spawn, because a pooled shell may still carry the value from its last use.
    shell->DealsDamage = dealsDamage;
    shell->ExplodeAtYPosition = spot.y;
}

bool IsAnyoneAround(Vec3 spot) {
    constexpr float SearchDepth = 100;
    // The sphere starts 30 above the spot and travels 100 down, so its centre ends 70 below the
    // spot and also finds targets on lower ground.
    return Physics::SphereCast(spot + Vec3::Up * DropHeight, PowerUpSettings::Instance()->bombAreaRadius, Vec3::Down,
                               SearchDepth, LayerMask::Of({"Damageables"}))
        .has_value();
}

}  // namespace

DEFINE_TYPE(BombShowerSpawner) {
    FIELD(centerTransform).Required();
    FIELD(_bombardActive).RunTime();
    OPERATION(DropBombShower);
}

void BombShowerSpawner::DropBombShower() { StartRoutine(CountDown()); }

Routine BombShowerSpawner::CountDown() {
    using Effect = PowerUpButtonManager::NotificationEffectType;
    const auto bar = PowerUpButtonManager::Instance();
    for (const char* const& message : CountDownMessages) {
        // Compares addresses, which works only because message is a reference into the array; a
        // copy would never match.
        const bool last = &message == &CountDownMessages.back();
        if (bar) bar->ShowPowerUpNotificationMessage(message, last ? Effect::Blink : Effect::Normal);
        // Real time, so slow motion does not stretch the countdown: four messages take four
        // seconds.
        co_await RealSeconds(1);
    }
    if (bar) bar->HidePowerUpNotificationMessage();
    co_await Bombard();
}

Routine BombShowerSpawner::Bombard() {
    const auto settings = PowerUpSettings::Instance();
    _bombardActive = true;
    for (int32_t dropped = 0; dropped < settings->totalBombCount; ++dropped) {
        if (const auto enemy = ShootingTrackerSingleton::Instance()->RandomEnemy()) {
            DropShellOn(enemy->Position() + RandomOffset(), true);
            _lastKilledEnemy = enemy;
        } else {
            // Started, not awaited, so the pauses of the search do not slow the rate of fire. The
            // search begins at the last enemy aimed at, or at the centre if there is none.
            StartRoutine(DropOnEmptySpot((_lastKilledEnemy ? _lastKilledEnemy : centerTransform)->Position()));
        }
        co_await Seconds(1 / settings->bombsPerSecond);
    }
    _bombardActive = false;
}

Routine BombShowerSpawner::DropOnEmptySpot(Vec3 spot) {
    do {
        co_await Seconds(PowerUpSettings::Instance()->raycastCooldown);
        // Combat may have ended during the wait, and then the shell is given up.
        if (!States::CombatState::IsCurrent()) co_return;
        // Offsets add up from try to try, so the search wanders away from a crowded spot instead
        // of circling it.
        spot += RandomOffset();
    } while (IsAnyoneAround(spot));
    DropShellOn(spot, false);
}
