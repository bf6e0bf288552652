#pragma once

#include "engine/scene/component.h"

/// Steers the choice between branches at the route node that carries it.
class RouteRestrictions : public Component {
    DECLARE_TYPE(RouteRestrictions, Component);

public:
    /// Whether a one-time node is used up; the first look at one uses it.
    bool OneTimeUse() { return oneTimeUse && std::exchange(_usedOneTime, true); }
    bool GateIsOpen() const { return !isGate || _gateIsOpen; }
    void IncreaseCurrentSoldierCount() { ++CurrentSoldierCount; }
    void DecreaseCurrentSoldierCount() { --CurrentSoldierCount; }

    bool prioritize = false;
    bool grenadierCantEnter = false;
    bool sniperCantEnter = false;
    bool riflemanCantEnter = false;
    bool tankCantEnter = false;
    bool truckCantEnter = false;
    bool limitSoldierCount = false;
    int32_t maxSoldierCount = 0;
    bool isReverseEnd = false;
    int32_t CurrentSoldierCount = 0;

private:
    bool isGate = false;
    bool oneTimeUse = false;
    bool _gateIsOpen = false;
    bool _usedOneTime = false;
};
