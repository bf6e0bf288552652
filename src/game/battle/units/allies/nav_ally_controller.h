/*
 * Declares the allied soldier, whose state falls into three groups: where he is going, what he
 * will do there, and whether he may die now. Outside callers place him, move him or condemn him
 * through the public methods. The private ones form two chains, one from a move to Arrive and one
 * from StartCommand to a routine, and they share the fields below.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/infantry/troop_types.h"
#include "game/core/pools/pool_object.h"

class AgentMovementModule;
class NavAllyArea;
class NavAllyRegion;
class RouteMovementModule;
class RouteRotationModule;
class TroopAnimationModule;
enum class DamageSource;

/// The brain of an allied soldier: he walks to a spot of his own and fights from there.
class NavAllyController : public Component, public IPoolable {
    DECLARE_TYPE(NavAllyController, Component);

public:
    enum class AllyTypes { Rifleman, Grenadier, Rocketeer, MachineGunner };
    // The region hands one of these over with his place; None leaves him standing.
    enum class AllyCommands { None, Shooting, ThrowGrenade, LaunchRocket, BurstShoot };
    // Decides when a death asked for by WillDie takes effect; InstantDie does not look at it.
    enum class AlliedStates { NotShootable, Shootable };

    AllyTypes AllyType() const { return allyType; }
    AlliedStates AlliedState() const { return _alliedState; }
    /// Outlasts the pool.
    bool GrenadeUsed() const { return _grenadeUsed; }
    // False on the straight first leg after a call to StopMoving, and true once EnableAgent has
    // handed him to the mesh.
    bool IsAgentEnabled() const;

    /// Walks straight to `point`, and from there over the mesh to his spot.
    void MoveNonRegion(Vec3 point);
    /// Gives his new point, or zero when every region is full; he then stands.
    Vec3 ChangeRegion(bool move);
    // Moves him to a given area without a new choice of region, and makes him fight there with his
    // rifle.
    void SetArea(Ref<NavAllyArea> area);
    void ChangeMovementMode(Enemy::Nav_AI::MovementModes mm);
    void StopSoldier();

    // Skips the wait for cover that WillDie keeps.
    void InstantDie();
    /// He dies as soon as he is out of cover.
    void WillDie();

    void OnGoToPool() override {}
    void OnPoolSpawn() override;

private:
    using Regions = std::vector<Ref<NavAllyRegion>>;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void LoadSettings(float moveSpeedMultiplier);
    void UpdateSettings();

    void Arrive();
    void CookPath(Vec3 startingPoint);
    void EnableAgent();
    void Move(Vec3 point);
    void NavMove(Vec3 point, bool useCookedPath);
    void StopMoving();
    void LeaveRegion();
    // Takes the list by value, so the sorting never reorders the caller's.
    Regions SortTransformsByDistnace(Regions regions) const;
    Ref<NavAllyRegion> ChooseRegionRifleman(const Regions& sortedRegions, bool checkAvailablity) const;

    void StartCommand();
    void StopAllCommands();
    Ref<SceneNode> ChooseTarget() const;
    void Hit(Ref<SceneNode> target, DamageSource source);
    Routine RifleRoutine();
    Routine BurstRoutine();
    Routine GrenadeRoutine();
    Routine RocketRoutine();

    void Died();
    void SinkSoldierWithRmm();
    void SendAllyToPool();

    AllyTypes allyType = AllyTypes::Rifleman;
    Ref<AgentMovementModule> _agent;
    Ref<TroopAnimationModule> _tam;
    Ref<RouteRotationModule> _rrm;
    Ref<RouteMovementModule> _rmm;
    // Null while he holds no place; ChangeRegion fills it and LeaveRegion empties it together with
    // `_curArea`.
    Ref<NavAllyRegion> _curRegion;
    Ref<NavAllyArea> _curArea;
    Vec3 _curTargetPoint;
    // The end of the second leg; zero stands for no place found, so a real place at the origin
    // would be taken for none.
    Vec3 _nextTargetPoint;
    // True between MoveNonRegion and the first arrival, which uses it up.
    bool _useCookedPath = false;
    // True while he stands or is dead, which stops both turning toward corners and the check for
    // arrival.
    bool _targetPointReached = false;
    Enemy::Nav_AI::MovementModes _movementMode = Enemy::Nav_AI::MovementModes::Stand;
    // Settled when the place is chosen and started on arrival, so it has to survive
    // StopAllCommands.
    AllyCommands _nextCommand = AllyCommands::None;
    AllyCommands _curCommand = AllyCommands::None;
    float _chanceToChangeRegionAfterCommmand = 0.1f;
    // At 0 he stops at the first fitting region; the nearer to 1, the further out he tends to go.
    float _chanceToLookForFurtherRegion = 0;
    float _standingSpeed = 0;
    float _crouchedSpeed = 0;
    float _proneSpeed = 0;
    float _troopDamage = 0;
    bool _grenadeUsed = false;
    // Kept from one command to the next, so a rocketeer who moves with a loaded launcher need not
    // reload.
    bool _ammoReloaded = false;
    AlliedStates _alliedState = AlliedStates::NotShootable;
    RoutineHandle _curCommandRoutine;
    // Set by WillDie and cleared by Died, so a pooled soldier does not carry it into his next
    // life.
    bool _willDie = false;
};
