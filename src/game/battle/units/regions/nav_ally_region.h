#pragma once

#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/regions/soldier_region.h"
#include "game/battle/units/regions/standing_area.h"

/// The spot of one allied soldier.
class NavAllyArea : public StandingAreaOf<NavAllyController> {
    DECLARE_TYPE(NavAllyArea, StandingAreaOf<NavAllyController>);

public:
    NavAllyArea();
};

/// A stretch of the allied line; its areas are the nodes beside it, and it takes one ally for each.
class NavAllyRegion : public SoldierRegion<NavAllyArea> {
    DECLARE_TYPE(NavAllyRegion, SoldierRegion<NavAllyArea>);

public:
    /// Where an ally is to stand and how he is to fight; a zero point means that there was no room.
    struct Placement {
        Vec3 point;
        Ref<NavAllyArea> area;
        NavAllyController::AllyCommands command = NavAllyController::AllyCommands::Shooting;
    };

    bool IsFull() const { return _currentSoldierCount == Count(areas); }
    Placement GetPointAndRegister(NavAllyController& ally);
    void Rebalance();

private:
    void OnStart() override;
};
