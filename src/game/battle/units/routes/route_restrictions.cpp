/*
 * Registers the settings of a route node's restrictions; the used-up mark of a one-time node is
 * registered as run-time state.
 */
#include "game/battle/units/routes/route_restrictions.h"

DEFINE_TYPE(RouteRestrictions) {
    FIELD(prioritize);
    FIELD(grenadierCantEnter);
    FIELD(sniperCantEnter);
    FIELD(riflemanCantEnter);
    FIELD(tankCantEnter);
    FIELD(truckCantEnter);
    FIELD(limitSoldierCount);
    FIELD(maxSoldierCount);
    FIELD(isGate);
    FIELD(isReverseEnd);
    FIELD(oneTimeUse);
    FIELD(_usedOneTime).RunTime();
}
