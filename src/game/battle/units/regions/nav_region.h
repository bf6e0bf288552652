#pragma once

#include "game/battle/units/infantry/troop_types.h"
#include "game/battle/units/regions/soldier_region.h"
#include "game/battle/units/regions/standing_area.h"

namespace Enemy::Nav_AI {

enum class RegionTypes { Flexable, Temporary, Infinite };
enum class RegionOrders { Backline, Frontline, SuperFrontLine };
enum class RegionTag { Normal, LastStand, Boss };

/// Points for enemy soldiers to shoot from or to wait on.
class NavArea : public StandingAreaOf<NavTroopController> {
    DECLARE_TYPE(NavArea, StandingAreaOf<NavTroopController>);

public:
    enum class AreaType { Shooting, Waiting, ShootingAndWaiting };

    NavArea();
    bool IsForShooting() const { return type != AreaType::Waiting; }
    bool IsForWaiting() const { return type != AreaType::Shooting; }
    TroopCommands Command() const { return IsForShooting() ? TroopCommands::Shooting : TroopCommands::Waiting; }

private:
    AreaType type = AreaType::Shooting;
};

/// A stretch of one of the enemy's lines; its areas are the nodes beside it.
class NavRegion : public SoldierRegion<NavArea> {
    DECLARE_TYPE(NavRegion, SoldierRegion<NavArea>);

public:
    /// Where a soldier is to stand and what he is to do there; a zero point means that there was no room.
    struct Placement {
        Vec3 point;
        Ref<NavArea> area;
        TroopCommands command = TroopCommands::None;
    };

    RegionTypes RegionType() const { return regionType; }
    bool Serves(RegionOrders line) const { return std::ranges::count(regionOrderList, line) > 0; }
    bool IsIn(RegionGroup group) const { return std::ranges::count(regionGroup, group) > 0; }
    bool HasTag(RegionTag tag) const { return std::ranges::count(regionTags, tag) > 0; }
    bool IsFull() const;

    Placement GetPointAndRegister(NavTroopController& ntc);
    /// Only for a region that has an area for waiting.
    Vec3 GetWaitingPoint() const;
    /// Lets a waiting soldier take the place of the one who asks.
    bool CommandRequestSwap(NavTroopController& ntc);
    void Rebalance();

    Ref<NavArea> RandomNotFullShootingArea() const;
    Ref<NavArea> RandomNotFullWaitingArea() const;
    Ref<NavArea> RandomNotEmptyShootingArea() const;
    Ref<NavArea> RandomNotEmptyWaitingArea() const;

private:
    void OnStart() override;
    TroopCommands CommandFor(const NavTroopController& ntc, bool inShootingArea) const;

    RegionTypes regionType = RegionTypes::Flexable;
    std::vector<RegionGroup> regionGroup;
    std::vector<RegionOrders> regionOrderList{RegionOrders::Backline};
    std::vector<RegionTag> regionTags{RegionTag::Normal};
    bool hasTroopLimit = false;
    int32_t maxTroopCount = 1;
};

}  // namespace Enemy::Nav_AI
