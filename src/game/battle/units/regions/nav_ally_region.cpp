/*
 * Gives allies a place to stand and a way to fight. A region reports to the level manager when it
 * starts; GetPointAndRegister then picks a random area with room, registers the ally there and
 * adds the command that suits his type.
 */
#include "game/battle/units/regions/nav_ally_region.h"

#include "game/battle/flow/level_manager.h"

namespace {

NavAllyController::AllyCommands CommandFor(const NavAllyController& ally) {
    using enum NavAllyController::AllyTypes;
    using enum NavAllyController::AllyCommands;
    switch (ally.AllyType()) {
        case MachineGunner: return BurstShoot;
        case Rocketeer: return LaunchRocket;
        // A grenadier is told to throw only while his grenade is unused; after that he shoots like
        // the default types.
        case Grenadier: return ally.GrenadeUsed() ? Shooting : ThrowGrenade;
        default: return Shooting;
    }
}

}  // namespace

DEFINE_TYPE(NavAllyArea) {}

NavAllyArea::NavAllyArea() : StandingAreaOf({.spacing = 0.8f, .outerPointsPerMetre = 6, .fewerPerRing = 5}, 2) {}

DEFINE_TYPE(NavAllyRegion) {
    FIELD(desiredSoldierCount);
    FIELD(_currentSoldierCount).RunTime();
}

void NavAllyRegion::OnStart() { Managers::LevelManager::Instance()->AddAllyRegion(this); }

NavAllyRegion::Placement NavAllyRegion::GetPointAndRegister(NavAllyController& ally) {
    const Ref<NavAllyArea> area = RandomAreaThat([](const NavAllyArea& candidate) { return !candidate.IsFull(); });
    if (area) return {area->SoldierRegister(&ally), area, CommandFor(ally)};
    Log::Error("Ally shooting areas are full !");
    // The empty placement has a null area and a zero point, which callers must check for.
    return {};
}

void NavAllyRegion::Rebalance() { ShedSurplus(std::mem_fn(&NavAllyController::IsAgentEnabled), Log::Level::Error); }
