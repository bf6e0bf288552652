/*
 * Declares the component that takes the player from marking a spot to bombing it. Callers set
 * CurrentPowerupType, call StartDesignation, and then end with FirePowerUp or CancelPowerUp.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/battle/player/power_ups/power_up.h"

namespace Player::AmmunitionSystem::Ammunitions {
class FreeFallBomb;
}

namespace Player::PowerUpSystem {

class BinocularController;

/// Lets the player mark a spot through the binoculars, and drops bombs on it.
class PowerUpSpawner : public Component, public HasInstance<PowerUpSpawner> {
    DECLARE_TYPE(PowerUpSpawner, Component);

public:
    // Raised on start and after each shot, but not on a cancel.
    static inline PerRun<Event<>> PowerUpUsed;

    void StartDesignation();
    void FirePowerUp();
    void CancelPowerUp();

    // Read when the bombs drop, not when the designation starts, so it must stay the same in
    // between.
    IPowerUp::PowerupType CurrentPowerupType = IPowerUp::PowerupType::SoloBomb;
    /// The marker is up.
    bool DesignationModeActivated = false;
    /// Runs when the designation ends, fired or cancelled.
    std::function<void()> ButtonDisablerCallback;

private:
    using FreeFallBomb = AmmunitionSystem::Ammunitions::FreeFallBomb;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CreateDesignator();
    void MoveDesignator();
    void LowerBinoculars();
    void DropBombs(Vec3 target);
    Ref<FreeFallBomb> DropBomb(const Template& bombTemplate, Vec3 target);
    Routine FollowWithRadialBar(Ref<FreeFallBomb> bomb, float distanceToGround);
    void ConsumeBomb();

    Template designatorTemplate;
    Template binocular;
    Template solobombTemplate;
    Template multipleBombTemplate;
    Template giantBombTemplate;
    float spawnHeight = 60;
    float multipleBombSpread = 8;
    IPowerUp::PowerupType usedPowerup = IPowerUp::PowerupType::SoloBomb;

    // Created by the callback of the binoculars and destroyed in LowerBinoculars.
    Ref<SceneNode> _designatorGo;
    Ref<BinocularController> _activeBinocular;
    // The last spot that the ray hit, kept through misses.
    Vec3 _hitpoint;
    // Held so that a new drop can stop the bar of the one before.
    RoutineHandle _radialBarRoutine;
};

}  // namespace Player::PowerUpSystem
