#pragma once

#include "game/battle/flow/ally_gun.h"
#include "game/battle/units/allies/guns/allied_machine_gun.h"

/// An allied machine gun that fires at ground troops, and falls when the last stand begins.
class AllyBrowningController : public AlliedMachineGun, public IAllyGun {
    DECLARE_TYPE(AllyBrowningController, AlliedMachineGun);

    void OnLastStand() override { Die(); }
    void OnCombatEnded() override { StopBrowning(); }
    void KillTarget() override;

    int32_t damageToBoss = 2500;
};
