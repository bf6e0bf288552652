#pragma once

#include "engine/data/vec2_int.h"
#include "engine/scene/component.h"
#include "game/battle/units/infantry/troop_types.h"
#include "game/core/pools/pool_object.h"

class AgentMovementModule;
class Collider;
class Damageable;
class RouteMovementModule;
class RouteRotationModule;
class TroopAnimationModule;

namespace Enemy::Nav_AI {

class RegionChooser;

/// The brain of an enemy soldier: he walks from region to region and carries out the command of each point.
class NavTroopController : public Component, public IPoolable {
    DECLARE_TYPE(NavTroopController, Component);

public:
    TroopTypes TroopType() const { return troopType; }
    TroopCommands CurrentCommand() const { return _curCommand; }
    bool IsDead() const;

    /// Walks straight to `point`, and from there over the mesh to his first region.
    void EnteringNavmesh(Vec3 point, RegionGroup regionGroup);
    virtual void EnteredBattleField();
    /// Gives his new point, or zero when there is none; he then stands and tries again.
    Vec3 ChangeRegion(bool move);
    void SetArea(Ref<NavArea> area);
    void InjectRegionBuffer(std::vector<Ref<NavRegion>> regions);
    void ExecuteCommand(TroopCommands command);
    void ChangeMovementMode(MovementModes mm);
    void CheckLastStand();

    void StopMoving();
    void StopSoldier();
    void ToggleColliders(bool toggle);
    void DamageTakenBody();
    void DamageTakenHead();
    virtual void Died();

    void StartRepeatingSnipeCommand();
    void StartAttackTruckRoutine();
    void EnterMotorcycleRoutine(Vec3 targetPoint, Vec2 shootDistanceRandomness, float moveDelay,
                                Vec2 moveDelayRandomness);

    void OnGoToPool() override {}
    void OnPoolSpawn() override;

    /// Outlasts the pool.
    bool GrenadeUsed = false;
    bool InLastStand = false;
    bool OnNavmesh = false;
    bool NonShootableByAlly = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void LoadSettings(float moveSpeedMultiplier);
    virtual void StartNextCommand();
    virtual void StopCurrentCommand();
    virtual Routine EnteringNavMeshWithDelay(Vec3 point, float delay);

    /// The part of creation that does not follow the scene's settings afterwards.
    void Assemble(float turnSpeed);
    void UpdateSettings();
    void ChangeSteeringMode(SteeringModes mode);
    void StartMoving(Vec3 point, bool useCookedPath);
    void NavMove(Vec3 point, bool useCookedPath);
    void FaceTowards(Vec3 point);
    /// Makes it the routine that StopCurrentCommand ends.
    void RunCommand(Routine routine);
    /// All of dying but the sinking.
    void FallDead();

    static int32_t RandomIntFromVector(Vec2Int range);
    static float RandomFloatFromVector(Vec2 range);

    Ref<AgentMovementModule> _amm;
    Ref<TroopAnimationModule> _tam;
    Ref<RouteRotationModule> _rrm;
    Ref<RouteMovementModule> _rmm;
    /// Zero means that he has no target.
    Vec3 _curTargetPoint;
    RegionGroup _regionGroup = RegionGroup::Default;
    bool _inBattlefield = false;
    RoutineHandle _curCommandRoutine;

private:
    /// Whom a command is aimed at; in the last stand, always the player.
    enum class Aim { Allies, Player };

    void StandFacingAllies();
    void Arrive();
    void CookPath(Vec3 regionPoint);
    void EnteredNavmesh();
    void StepOnToMesh();
    void HeadFor(Vec3 point);
    Ref<NavRegion> NextRegion();
    Vec3 TakePointIn(Ref<NavRegion> region);
    std::vector<Ref<NavRegion>> GetSortedRegions(bool includeTemporaryRegions) const;
    Routine WaitingForAreaSpot();
    Routine ChangeRegionWithDelay(float delay);
    Routine ToggleCollidersAfter(float realSeconds, bool toggle);
    void SinkSoldierWithRmm();

    /// The end of most commands: true when he has left for another region, and false when he is to go on here.
    bool CheckChangeRegion();
    void CheckWalkShooting();
    void MoveOn();
    Aim DrawAim() const;
    void Face(Aim aim);
    void FireAt(Aim aim);
    void HurtPlayer(int32_t damage, bool playSound);
    Wait BetweenShots(float less = 0) const;
    Ref<SceneNode> ClosestAlly() const;
    std::optional<Vec3> PickBlastTarget(Aim aim) const;

    Routine ShootCommandRoutine(Aim aim);
    Routine WaitCommandRoutine();
    Routine SnipeCommandRoutine(Aim aim);
    Routine SnipePlayer();
    Routine SnipeAlly(Ref<SceneNode> target);
    Routine GrenadeCommandRoutine(Aim aim);
    Routine LaunchRocketCommandRoutine(Aim aim);
    Routine FlameCommandRoutine(Aim aim);
    /// Goes on until the command is stopped.
    Routine BurnPlayer();
    Routine BurnAllies(Ref<SceneNode> target);
    Routine DockShootRoutine();
    Routine NaturalWalkShootCommandRoutine(Aim aim);
    Routine CombatRollRoutine();

    Routine ChaseRifleman();
    Routine AttackTruckRocketeer();
    Routine MotorcycleRiflemanRoutine(Vec3 targetPoint, Vec2 shootDistanceRandomness, float moveDelay,
                                      Vec2 moveDelayRandomness);
    Routine HarassUntilPassed(float shootingDistance);
    float DistanceToPlayer() const;
    void HitPlayer(int32_t damage);
    void ShootTowardsPlayer();

    std::vector<Ref<Collider>> _colliders;
    Ref<Damageable> _health;
    Ref<RegionChooser> _rc;
    Ref<NavRegion> _curRegion;
    Ref<NavArea> _curArea;
    Vec3 _nextTargetPoint;
    bool _countTemporaryRegions = true;
    bool _enteringNavmesh = false;
    bool _targetPointReached = false;
    MovementModes _movementMode = MovementModes::Stand;
    TroopCommands _nextCommand = TroopCommands::None;
    TroopCommands _curCommand = TroopCommands::None;
    SteeringModes _steeringMode = SteeringModes::Rmm;
    int32_t _regionBufferIndex = 0;
    RoutineHandle _waitingForSpot;

    float _chanceToChangeRegionAfterCommmand = 0.1f;
    float _chanceToLookForFurtherRegion = 0;
    float _standingSpeed = 0;
    float _crouchedSpeed = 0;
    float _proneSpeed = 0;
    Vec2Int _shotsPerShooting;
    Vec2 _secondBetweenShots;
    int32_t _playerDamage = 0;
    float _troopDamage = 0;

    TroopTypes troopType = TroopTypes::Rifleman;
    bool startOnStart = false;
    Vec2 randomstartDelay;
    std::vector<Ref<NavRegion>> regionBuffer;
};

}  // namespace Enemy::Nav_AI
