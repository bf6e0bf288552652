#pragma once

/// What the director tells the allied machine guns that have registered with it.
class IAllyGun {
public:
    virtual void OnLastStand() {}
    virtual void OnCombatEnded() {}

protected:
    virtual ~IAllyGun() = default;
};
