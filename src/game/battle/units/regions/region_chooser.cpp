/*
 * Walks a list of regions, nearest first, and settles on one for a soldier. ChooseRegion does the
 * walk and the dice, while each kind of soldier supplies only Suits. The last-stand test reads the
 * controller given to Setup, so Setup has to come before any choice.
 */
#include "game/battle/units/regions/region_chooser.h"

#include "game/battle/units/infantry/nav_troop_controller.h"

namespace Enemy::Nav_AI {

using enum RegionOrders;

namespace {
bool IsTemporary(const NavRegion& region) { return region.RegionType() == RegionTypes::Temporary; }
}  // namespace

DEFINE_TYPE(RegionChooser) {}
DEFINE_TYPE(RiflemanRegionChooser) {}
DEFINE_TYPE(GrenadierRegionChooser) {}
DEFINE_TYPE(FlamethrowerRegionChooser) {}
DEFINE_TYPE(SniperRegionChooser) {}
DEFINE_TYPE(RocketeerRegionChooser) {}

void RegionChooser::Setup(Ref<NavTroopController> ntc, float chanceToLookForFurtherRegion) {
    _ntc = ntc;
    _chanceToLookForFurtherRegion = chanceToLookForFurtherRegion;
}

// With checkAvailablity the current region is left out, and the choice moves on with each region
// that suits, so a list that runs out yields the furthest of them. If nothing was found, a second
// pass takes the first that suits, the current one included.
Ref<NavRegion> RegionChooser::ChooseRegion(const std::vector<Ref<NavRegion>>& sortedRegions, Ref<NavRegion> curRegion,
                                           bool checkAvailablity) const {
    Ref<NavRegion> choice;
    bool allTemporary = true;
    for (const Ref<NavRegion>& region : sortedRegions) {
        // Updated before the skips, so full and unsuitable regions count too: temporary, normal,
        // temporary gives true, false, false.
        allTemporary = allTemporary && IsTemporary(*region);
        if ((checkAvailablity && region == curRegion) || region->IsFull() || !Suits(*region, allTemporary)) continue;
        choice = region;
        if (!checkAvailablity) break;
        // With a chance of 0.3, a roll of 0.5 stops at this region if it still wants men, and a
        // roll of 0.2 looks further.
        if (Random::Fraction() >= _chanceToLookForFurtherRegion && region->IsAvailable()) break;
    }
    if (choice) return choice;
    return checkAvailablity ? ChooseRegion(sortedRegions, curRegion, false) : curRegion;
}

bool RegionChooser::DesicionModifierLastStand(const NavRegion& region) const {
    return !region.HasTag(_ntc->InLastStand ? RegionTag::LastStand : RegionTag::Normal);
}

bool RiflemanRegionChooser::Suits(const NavRegion& region, bool allTemporary) const {
    return !DesicionModifierLastStand(region) && (allTemporary || !IsTemporary(region)) &&
           (region.Serves(Backline) || region.Serves(Frontline));
}

// Temporary regions are not refused here, unlike for snipers and rocketeers.
bool FlamethrowerRegionChooser::Suits(const NavRegion& region, bool) const {
    return !DesicionModifierLastStand(region) && region.Serves(SuperFrontLine);
}

bool SniperRegionChooser::Suits(const NavRegion& region, bool) const {
    return !IsTemporary(region) && region.Serves(Backline);
}

bool RocketeerRegionChooser::Suits(const NavRegion& region, bool) const {
    return !DesicionModifierLastStand(region) && !IsTemporary(region) && region.Serves(Frontline);
}

}  // namespace Enemy::Nav_AI
