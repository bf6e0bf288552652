#pragma once

#include "game/battle/units/vehicles/soldier_carrier.h"

/// A boat that lands soldiers on the shore.
class WaterCarrierController : public SoldierCarrier {
    DECLARE_TYPE(WaterCarrierController, SoldierCarrier);

public:
    void BlowUp() { SetRoute({}); }
};
