#pragma once

#include "game/battle/units/vehicles/soldier_carrier.h"

class Renderer;

/// A boat that lands soldiers on the shore and stays there, unless it is sunk on the way.
class WaterCarrierController : public SoldierCarrier {
    DECLARE_TYPE(WaterCarrierController, SoldierCarrier);

public:
    void PoolEnable() override;
    void Deploy(Ref<SceneNode> navPos) override;
    void BlowUp();
    /// Jumps ahead on its way, but never past the node that it is heading for.
    void TeleportSecondsForward(float seconds);
    void OnPoolSpawn() override;

private:
    void ObeyNode(Route& node) override;
    Vec3 PassengerFacing() const override { return Node()->Forward(); }
    Routine Land(Ref<SceneNode> navPos);
    void DisableObject();
    void ShowHull(bool shown);

    Template blowUpFx;
    std::vector<Ref<Renderer>> carrierRenderers;
};
