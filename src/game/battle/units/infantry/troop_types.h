#pragma once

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

class NavArea;
class NavRegion;
class NavTroopController;

}  // namespace Enemy::Nav_AI
