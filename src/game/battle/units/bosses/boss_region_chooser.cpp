#include "game/battle/units/regions/region_chooser.h"

namespace Enemy::Nav_AI {

/// The regions of either main line that are marked for a boss.
class BossRegionChooser : public RegionChooser {
    DECLARE_TYPE(BossRegionChooser, RegionChooser);

    bool Suits(const NavRegion& region, bool) const override {
        return region.HasTag(RegionTag::Boss) &&
               (region.Serves(RegionOrders::Backline) || region.Serves(RegionOrders::Frontline));
    }
};

DEFINE_TYPE(BossRegionChooser) {}

}  // namespace Enemy::Nav_AI
