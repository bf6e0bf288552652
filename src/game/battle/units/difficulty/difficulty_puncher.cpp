/*
 * Answers a request for a strike by calling the mortar, provided that two frame-driven timers have
 * run out. The opening delay runs once, while the mortar's own cooldown restarts with every
 * strike.
 */
#include "game/battle/units/difficulty/difficulty_puncher.h"

#include "game/battle/units/spawning/area_spawner.h"

namespace DynamicDifficulty {

DEFINE_TYPE(DifficultyPuncher::Cooldown) {
    FIELD(cooldown).Main();
    FIELD(timer);
}

DEFINE_TYPE(DifficultyPuncher) {
    FIELD(startActivateDelay);
    FIELD(useMortarPunch);
    FIELD(mortarPunchCooldown);
}

void DifficultyPuncher::OnFrame() {
    startActivateDelay.Step(Time::Delta());
    mortarPunchCooldown.Step(Time::Delta());
}

void DifficultyPuncher::PunchEnemies() {
    if (!startActivateDelay.IsReady()) return;
    Log("Punching Enemies:");
    if (!useMortarPunch || !mortarPunchCooldown.IsReady()) return Log("Couldnt Punch Enemies, on cooldown");
    Log("   Mortar Punched");
    // The cooldown restarts even if there is no spawner to take the call.
    mortarPunchCooldown.EnterCooldown();
    if (const Ref<AreaSpawner> mortar = AreaSpawner::Instance()) mortar->CallKillerMortar();
}

}  // namespace DynamicDifficulty
