/*
 * Finds enemy soldiers a place in a region and the command that goes with it. The region reports
 * to the level manager under its groups when it starts, and GetPointAndRegister then fills
 * shooting areas before waiting ones. The four random lookups at the end serve both that search
 * and CommandRequestSwap, which trades places between the front and the reserve.
 */
#include "game/battle/units/regions/nav_region.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/infantry/nav_troop_controller.h"

namespace Enemy::Nav_AI {

DEFINE_TYPE(NavArea) { FIELD(type); }

NavArea::NavArea() : StandingAreaOf({.spacing = 1.2f, .outerPointsPerMetre = 4, .fewerPerRing = 3}, 0.25f) {}

DEFINE_TYPE(NavRegion) {
    FIELD(regionType);
    FIELD(regionGroup);
    FIELD(regionOrderList);
    FIELD(regionTags);
    FIELD(desiredSoldierCount);
    FIELD(hasTroopLimit);
    FIELD(maxTroopCount);
    FIELD(_currentSoldierCount).RunTime();
}

void NavRegion::OnStart() {
    // Must come before the registration, which passes the groups on; a region without any would be
    // added under none.
    if (regionGroup.empty()) regionGroup.push_back(RegionGroup::Default);
    if (regionType == RegionTypes::Temporary) {
        Managers::LevelManager::Instance()->AddTemporaryEnemyRegion(this, regionGroup);
    } else {
        Managers::LevelManager::Instance()->AddEnemyRegion(this, regionGroup);
    }
}

bool NavRegion::IsFull() const {
    // Either the troop limit or a lack of free areas makes a region full. A region with no areas
    // counts as full too, since all_of is true for an empty list.
    return (hasTroopLimit && _currentSoldierCount == maxTroopCount) ||
           std::ranges::all_of(areas, [](const Ref<NavArea>& area) { return area->IsFull(); });
}

// The troop limit is not looked at here, so a caller that has to keep to it asks IsFull first.
NavRegion::Placement NavRegion::GetPointAndRegister(NavTroopController& ntc) {
    // An infinite region registers nobody: the placement has a point but no area, and its command
    // stays None.
    if (regionType == RegionTypes::Infinite) return {.point = RandomArea()->RandomPoint()};
    Ref<NavArea> area = RandomNotFullShootingArea();
    // An area for both uses that has room was already found by the first search, so this one
    // yields areas for waiting alone.
    if (!area) area = RandomNotFullWaitingArea();
    // Without room the point is zero and the area null, yet the command is still Waiting, or None
    // for a boss.
    if (!area) return {.command = CommandFor(ntc, false)};
    return {area->SoldierRegister(&ntc), area, CommandFor(ntc, area->IsForShooting())};
}

TroopCommands NavRegion::CommandFor(const NavTroopController& ntc, bool inShootingArea) const {
    // Tested before the area, so a boss gets no command even where others would wait.
    if (ntc.TroopType() == TroopTypes::Boss) return TroopCommands::None;
    if (!inShootingArea) return TroopCommands::Waiting;
    switch (ntc.TroopType()) {
        case TroopTypes::Sniper: return TroopCommands::Snipe;
        case TroopTypes::Rocketeer: return TroopCommands::LaunchRocket;
        case TroopTypes::Flamethrower: return TroopCommands::Flame;
        case TroopTypes::Grenadier:
            // The throw needs both an unused grenade and a region that lists Frontline; one
            // listing only SuperFrontLine has its grenadiers shoot.
            return !ntc.GrenadeUsed && Serves(RegionOrders::Frontline) ? TroopCommands::ThrowGrenade
                                                                       : TroopCommands::Shooting;
        default: return TroopCommands::Shooting;
    }
}

// Full areas are drawn as well, and nobody is registered for the point.
Vec3 NavRegion::GetWaitingPoint() const { return RandomAreaThat(std::mem_fn(&NavArea::IsForWaiting))->RandomPoint(); }

bool NavRegion::CommandRequestSwap(NavTroopController& ntc) {
    if (regionType == RegionTypes::Temporary) {
        // A temporary region has no swap: the soldier is sent to change region, and the request
        // counts as met.
        ntc.ChangeRegion(true);
        return true;
    }
    const Ref<NavArea> reserve = RandomNotEmptyWaitingArea();
    // The one refusal: nobody is waiting here, and nothing has been changed.
    if (!reserve) return false;
    if (const Ref<NavArea> front = RandomNotFullShootingArea()) reserve->RandomSoldier()->SetArea(front);
    if (const Ref<NavArea> rear = RandomNotFullWaitingArea()) ntc.SetArea(rear);
    return true;
}

void NavRegion::Rebalance() {
    ShedSurplus([](const NavTroopController& soldier) { return soldier.OnNavmesh; }, Log::Level::Info);
}

Ref<NavArea> NavRegion::RandomNotFullShootingArea() const {
    return RandomAreaThat([](const NavArea& area) { return area.IsForShooting() && !area.IsFull(); });
}

Ref<NavArea> NavRegion::RandomNotFullWaitingArea() const {
    return RandomAreaThat([](const NavArea& area) { return area.IsForWaiting() && !area.IsFull(); });
}

Ref<NavArea> NavRegion::RandomNotEmptyShootingArea() const {
    return RandomAreaThat([](const NavArea& area) { return area.IsForShooting() && area.TroopCount() > 0; });
}

Ref<NavArea> NavRegion::RandomNotEmptyWaitingArea() const {
    return RandomAreaThat([](const NavArea& area) { return area.IsForWaiting() && area.TroopCount() > 0; });
}

}  // namespace Enemy::Nav_AI
