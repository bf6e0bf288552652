/*
 * Takes the gun's node off the tracker's list of allied anti-aircraft guns once TryDie confirms
 * the death.
 */
#include "game/battle/units/allies/ally_anti_air_controller.h"

#include "game/battle/units/shooting_tracker_singleton.h"

DEFINE_TYPE(AllyAntiAirController) {}

void AllyAntiAirController::CheckDeath(DamageSource source, DamageType type) {
    if (TryDie()) Death(source, type);
}

void AllyAntiAirController::Death(DamageSource, DamageType) {
    ShootingTrackerSingleton::Instance()->RemoveAllyAntiair(Node());
}
