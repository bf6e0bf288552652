#pragma once

#include <algorithm>

namespace Enemy::Nav_AI {

enum class TroopTypes {
    Sniper,
    Rifleman,
    Grenadier,
    Rocketeer,
    Flamethrower,
    MachineGunner,
    Boss,
    Eventman,
    SecondEventman
};

enum class TroopCommands {
    None,
    Shooting,
    Waiting,
    Snipe,
    ThrowGrenade,
    LaunchRocket,
    Flame,
    NaturalWalkingShoot,
    DockShoot,
    CombatRoll,
    Pass
};

enum class MovementModes { Stand, Crouch, Prone, Slow };
/// What moves a soldier: the navigation agent, or the straight-line mover.
enum class SteeringModes { Agent, Rmm };
enum class RegionGroup { Default, Group1, Group2, Group3, Group4, Group5 };

/// 0 standing, 1 crouched, 2 prone: an ally who is to go slowly crawls.
constexpr size_t AllyPoseFor(MovementModes mode) { return static_cast<size_t>(std::min(mode, MovementModes::Prone)); }

inline constexpr float CorpseSinkDelay = 1.5f;
inline constexpr float CorpseSinkDepth = 5;
inline constexpr float CorpseSinkSpeed = 0.3f;

class NavArea;
class NavRegion;
class NavTroopController;

}  // namespace Enemy::Nav_AI
