#pragma once

#include "game/battle/units/vehicles/soldier_carrier.h"

/// A truck that drives soldiers to the field.
class TruckRouteController : public SoldierCarrier {
    DECLARE_TYPE(TruckRouteController, SoldierCarrier);
};
