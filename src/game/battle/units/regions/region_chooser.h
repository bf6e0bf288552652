#pragma once

#include "game/battle/units/regions/nav_region.h"

namespace Enemy::Nav_AI {

/// Picks an enemy soldier's next region: the nearest that suits his kind and wants men, or by chance a further one.
class RegionChooser : public Component {
    DECLARE_TYPE(RegionChooser, Component);

public:
    void Setup(Ref<NavTroopController> ntc, float chanceToLookForFurtherRegion);
    /// Takes the regions nearest first; gives `curRegion` when none suits.
    Ref<NavRegion> ChooseRegion(const std::vector<Ref<NavRegion>>& sortedRegions, Ref<NavRegion> curRegion,
                                bool checkAvailablity) const;

protected:
    /// `allTemporary` holds while this region and every nearer one is temporary.
    virtual bool Suits(const NavRegion& region, bool allTemporary) const = 0;
    /// True to reject: the region lacks the tag of the soldier's last-stand state.
    bool DesicionModifierLastStand(const NavRegion& region) const;

private:
    Ref<NavTroopController> _ntc;
    float _chanceToLookForFurtherRegion = 0;
};

/// Either of the two main lines; a temporary region only as a way in.
class RiflemanRegionChooser : public RegionChooser {
    DECLARE_TYPE(RiflemanRegionChooser, RegionChooser);
    bool Suits(const NavRegion& region, bool allTemporary) const override;
};

/// Grenadiers go where riflemen do.
class GrenadierRegionChooser : public RiflemanRegionChooser {
    DECLARE_TYPE(GrenadierRegionChooser, RiflemanRegionChooser);
};

/// The foremost line.
class FlamethrowerRegionChooser : public RegionChooser {
    DECLARE_TYPE(FlamethrowerRegionChooser, RegionChooser);
    bool Suits(const NavRegion& region, bool allTemporary) const override;
};

/// The back line, even in the last stand.
class SniperRegionChooser : public RegionChooser {
    DECLARE_TYPE(SniperRegionChooser, RegionChooser);
    bool Suits(const NavRegion& region, bool allTemporary) const override;
};

/// The front line.
class RocketeerRegionChooser : public RegionChooser {
    DECLARE_TYPE(RocketeerRegionChooser, RegionChooser);
    bool Suits(const NavRegion& region, bool allTemporary) const override;
};

}  // namespace Enemy::Nav_AI
