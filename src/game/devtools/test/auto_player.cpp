/*
 * Drives one battle from the player controller's own node. OnStart waits a second before the
 * active weapon's position starts the inherited targeting, while each frame checks for the bomb
 * shower before aiming and firing.
 */
#include "game/devtools/test/auto_player.h"

#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/bomb_shower_spawner.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Player {

namespace {
constexpr float SecondsToSettle = 1;
}

DEFINE_TYPE(AutoPlayer) {
    FIELD(bombshowerThreshold);
    FIELD(usedBombshower).RunTime();
    OPERATION(PlayThisBattle);
    OPERATION(GetCurrentWeapon);
}

void AutoPlayer::PlayThisBattle() {
    // GetOrAdd keeps a second call from putting another player on the same node.
    if (const auto player = PlayerController::Instance()) player->Node()->GetOrAdd<AutoPlayer>();
}

void AutoPlayer::OnStart() {
    _pc = Get<PlayerController>();
    CallAfter(SecondsToSettle, &AutoPlayer::GetCurrentWeapon);
}

void AutoPlayer::GetCurrentWeapon() {
    _curWeapon = PlayerController::Instance()->ActiveWeaponTransform();
    if (_curWeapon) StartObservingClosestEnemy(_curWeapon->Position());
}

void AutoPlayer::OnFrame() {
    CheckUsePowerup();
    Engage();
}

void AutoPlayer::CheckUsePowerup() {
    if (usedBombshower) return;
    // At the default threshold 11 tracked enemies are too few and 12 are enough. The flag below is
    // set even without a spawner, so this is tried once.
    if (Count(ShootingTrackerSingleton::Instance()->EnemyVanillaTransforms()) < bombshowerThreshold) return;
    if (const auto bombs = BombShowerSpawner::Instance()) bombs->DropBombShower();
    usedBombshower = true;
}

Vec3 AutoPlayer::Origin() const { return _curWeapon ? _curWeapon->Position() : Node()->Position(); }

}  // namespace Player
