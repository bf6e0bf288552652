#pragma once

#include "engine/physics/collider.h"
#include "game/battle/units/infantry/troop_types.h"

namespace Enemy::Nav_AI {

/// A trigger volume that notices the living enemy soldiers who walk through it.
class SoldierVolume : public Component, public ContactListener {
    DECLARE_TYPE(SoldierVolume, Component);

protected:
    virtual void OnSoldierEnter(NavTroopController& soldier) = 0;
    virtual void OnSoldierExit(NavTroopController& /*soldier*/) {}

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

/// The edge of the battlefield: beyond it allies shoot at a soldier, and he shoots back on the walk.
class BattleFieldEntrance : public SoldierVolume {
    DECLARE_TYPE(BattleFieldEntrance, SoldierVolume);
    void OnSoldierEnter(NavTroopController& soldier) override;
};

/// Sends every soldier who touches it through a fixed sequence of regions.
class RegionBufferInjector : public SoldierVolume {
    DECLARE_TYPE(RegionBufferInjector, SoldierVolume);
    void OnSoldierEnter(NavTroopController& soldier) override;

    std::vector<Ref<NavRegion>> regionBuffer;
};

/// A volume whose orders reach some kinds of soldier, each after a moment of his own.
class NavCommandArea : public SoldierVolume {
    DECLARE_TYPE(NavCommandArea, SoldierVolume);

protected:
    using Order = std::function<void(NavTroopController&)>;
    /// Does nothing for the other kinds, or for a soldier who dies meanwhile.
    void GiveOrder(NavTroopController& soldier, Order order);

private:
    Routine Deliver(Ref<NavTroopController> soldier, Order order);

    std::vector<TroopTypes> troopTypesEffected{TroopTypes::Rifleman, TroopTypes::Grenadier, TroopTypes::Sniper,
                                               TroopTypes::Rocketeer, TroopTypes::Flamethrower};
    float maxRandomDelay = 0.5f;
};

/// Gives a soldier who enters a command, drawn by weight.
class NavActionCommandArea : public NavCommandArea {
    DECLARE_TYPE(NavActionCommandArea, NavCommandArea);

public:
    struct ActionWithChance {
        DECLARE_RECORD(ActionWithChance);

        TroopCommands command = TroopCommands::None;
        float chance = 0;
    };

private:
    void OnSoldierEnter(NavTroopController& soldier) override;

    std::vector<ActionWithChance> actions;
};

/// Makes soldiers crouch, crawl or slow down while they are inside.
class NavMovementCommandArea : public NavCommandArea {
    DECLARE_TYPE(NavMovementCommandArea, NavCommandArea);
    void OnSoldierEnter(NavTroopController& soldier) override;
    void OnSoldierExit(NavTroopController& soldier) override { OrderMode(soldier, exitMovementMode); }
    void OrderMode(NavTroopController& soldier, MovementModes mode);

    MovementModes entranceMovementMode = MovementModes::Stand;
    float chance = 1;
    MovementModes exitMovementMode = MovementModes::Stand;
};

}  // namespace Enemy::Nav_AI
