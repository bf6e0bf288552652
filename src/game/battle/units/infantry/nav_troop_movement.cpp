/*
 * Moves a soldier from his entry point on to the mesh and then from region to region. Off the mesh
 * the route mover carries him, on it the navigation agent does, and ChangeSteeringMode switches
 * between the two. ChangeRegion gives up the old place, takes a point in the next region and
 * stores that point's command in _nextCommand. OnFrame watches the distance to _curTargetPoint,
 * and Arrive then starts the command or sends him on. A zero point stands for no place found, and
 * the search is repeated after a pause.
 */
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/regions/region_chooser.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"

namespace Enemy::Nav_AI {

using Managers::LevelManager;

namespace {
constexpr float ArrivedSquaredDistance = 0.2f;
constexpr float RetrySeconds = 2;
constexpr Vec2 LastStandMoveDelay{1, 5};
}  // namespace

void NavTroopController::OnFrame() {
    const bool onAgent = _steeringMode == SteeringModes::Agent;
    if (onAgent) _tam->SetMovementSpeedMultiplier(_amm->AgentVelocity());
    if (_targetPointReached || _curTargetPoint == Vec3::Zero) return;
    if (onAgent) _amm->FaceNextCorner(*_rrm);
    // The limit is a squared distance: 0.2 means about 0.45 units from the point.
    if (SquaredDistance(Node()->Position(), _curTargetPoint) < ArrivedSquaredDistance) Arrive();
}

void NavTroopController::Arrive() {
    _targetPointReached = true;
    if (_enteringNavmesh) {
        EnteredNavmesh();
    } else if (!regionBuffer.empty()) {
        // While a buffer of regions is set he passes through them without carrying out their
        // commands.
        ChangeRegion(true);
    } else {
        StopMoving();
        StartNextCommand();
    }
}

void NavTroopController::ChangeMovementMode(MovementModes mm) {
    _movementMode = mm;
    const auto apply = [this](float speed, int32_t pose) {
        _amm->ChangeAgentSpeed(speed);
        _tam->SetMovementState(pose);
    };
    switch (mm) {
        case MovementModes::Stand: return apply(_standingSpeed, TroopAnimationModule::Standing);
        case MovementModes::Crouch: return apply(_crouchedSpeed, TroopAnimationModule::Crouched);
        // Walks upright, but at the crouched speed.
        case MovementModes::Slow: return apply(_crouchedSpeed, TroopAnimationModule::Standing);
        case MovementModes::Prone: return apply(_proneSpeed, TroopAnimationModule::Prone);
    }
}

void NavTroopController::ChangeSteeringMode(SteeringModes mode) {
    _steeringMode = mode;
    mode == SteeringModes::Agent ? _amm->EnableAgent() : _amm->DisableAgent();
    _rmm->SetEnabled(mode == SteeringModes::Rmm);
}

void NavTroopController::StartMoving(Vec3 point, bool useCookedPath) {
    _tam->SetWalking(true);
    // Makes OnFrame watch for arrival again after the last point was reached.
    _targetPointReached = false;
    CheckWalkShooting();
    if (_steeringMode == SteeringModes::Agent) {
        NavMove(point, useCookedPath);
    } else {
        _rmm->target = point;
        _tam->SetMovementSpeedMultiplier(_rmm->MoveSpeed);
    }
}

void NavTroopController::NavMove(Vec3 point, bool useCookedPath) {
    _targetPointReached = false;
    _amm->MoveAgent(point, useCookedPath);
}

void NavTroopController::StopMoving() {
    _tam->SetWalking(false);
    if (_steeringMode == SteeringModes::Rmm) {
        _rmm->StopMovement();
    } else {
        _curTargetPoint = {};
        _amm->StopAgent();
    }
}

void NavTroopController::FaceTowards(Vec3 point) { _rrm->ChangeTarget(point); }

Routine NavTroopController::EnteringNavMeshWithDelay(Vec3 point, float delay) {
    co_await Seconds(delay);
    StopCurrentCommand();
    EnteringNavmesh(point, RegionGroup::Default);
}

void NavTroopController::EnteringNavmesh(Vec3 point, RegionGroup regionGroup) {
    _regionGroup = regionGroup;
    ChangeSteeringMode(SteeringModes::Rmm);
    StartMoving(point, false);
    FaceTowards(point);
    _curTargetPoint = point;
    // Set before a region is sought, since HeadFor relies on it: a retry during the approach may
    // then change the path ahead but not his entry point.
    _enteringNavmesh = true;
    CookPath(ChangeRegion(false));
}

void NavTroopController::CookPath(Vec3 regionPoint) {
    _nextTargetPoint = regionPoint;
    // The path starts at the entry point and not where he is now, so it fits when he steps on to
    // the mesh. With no region point there is nothing to cook.
    if (regionPoint != Vec3::Zero) _amm->CookPath(_curTargetPoint, regionPoint);
}

void NavTroopController::StepOnToMesh() {
    _enteringNavmesh = false;
    OnNavmesh = true;
    ChangeMovementMode(MovementModes::Stand);
    ChangeSteeringMode(SteeringModes::Agent);
}

void NavTroopController::EnteredNavmesh() {
    StepOnToMesh();
    CheckLastStand();
    _curTargetPoint = _nextTargetPoint;
    // With no point yet he stops here, and the retry that ChangeRegion started sends him on later.
    _curTargetPoint == Vec3::Zero ? StopMoving() : StartMoving(_curTargetPoint, true);
}

Vec3 NavTroopController::ChangeRegion(bool move) {
    // Drops a retry still pending, which would otherwise pull him out of the region chosen now.
    _waitingForSpot.Stop();
    if (_curRegion && _curArea) _curRegion->SoldierLeftRegion(this, std::exchange(_curArea, {}));
    // With two buffered regions the calls take indexes 0 and 1; the third finds 2 >= 2, clears the
    // buffer and goes back to free choice.
    if (!regionBuffer.empty() && _regionBufferIndex >= Count(regionBuffer)) {
        Log::Info("Buffer Completed");
        regionBuffer.clear();
        move = true;
    }
    const Vec3 point = TakePointIn(NextRegion());
    if (point == Vec3::Zero) _waitingForSpot = StartRoutine(WaitingForAreaSpot());
    if (move) HeadFor(point);
    return point;
}

Ref<NavRegion> NavTroopController::NextRegion() {
    if (!regionBuffer.empty()) return regionBuffer.at(static_cast<size_t>(_regionBufferIndex++));
    // The exchange lets temporary regions count for the first free choice of a life and leaves
    // them out afterwards. Buffered regions do not use this up.
    return _rc->ChooseRegion(GetSortedRegions(std::exchange(_countTemporaryRegions, false)), _curRegion, true);
}

std::vector<Ref<NavRegion>> NavTroopController::GetSortedRegions(bool includeTemporaryRegions) const {
    const Ref<LevelManager> level = LevelManager::Instance();
    std::vector<Ref<NavRegion>> regions =
        includeTemporaryRegions ? level->AllEnemyRegions(_regionGroup) : level->FlexableEnemyRegions(_regionGroup);
    // Nearest first; regions equally far away keep the level's order.
    std::ranges::stable_sort(regions, {}, [here = Node()->Position()](const Ref<NavRegion>& region) {
        return SquaredDistance(region->Node()->Position(), here);
    });
    return regions;
}

Vec3 NavTroopController::TakePointIn(Ref<NavRegion> region) {
    const NavRegion::Placement placement = region ? region->GetPointAndRegister(*this) : NavRegion::Placement{};
    // A zero point means that no place was given, so he belongs to no region and does not join its
    // count.
    _curRegion = placement.point == Vec3::Zero ? nullptr : region;
    if (_curRegion) _curRegion->SoldierJoinedRegion();
    _curArea = placement.area;
    _nextCommand = placement.command;
    return placement.point;
}

void NavTroopController::HeadFor(Vec3 point) {
    // Short of the mesh he keeps to his entry point, and only the path from there changes.
    if (_enteringNavmesh) return CookPath(point);
    _curTargetPoint = point;
    // Must come before StartMoving, which may start walking fire in the command slot that this
    // empties. _nextCommand is kept for his arrival.
    StopCurrentCommand();
    point == Vec3::Zero ? StopMoving() : StartMoving(point, false);
}

Routine NavTroopController::WaitingForAreaSpot() { return ChangeRegionWithDelay(RetrySeconds); }

Routine NavTroopController::ChangeRegionWithDelay(float delay) {
    co_await Seconds(delay);
    ChangeRegion(true);
}

void NavTroopController::SetArea(Ref<NavArea> area) {
    // Frees his place in the old area before he registers in the new one.
    if (_curArea) _curArea->SoldierLeft(this);
    _curArea = area;
    _nextCommand = area->Command();
    HeadFor(area->SoldierRegister(this));
}

void NavTroopController::InjectRegionBuffer(std::vector<Ref<NavRegion>> regions) {
    regionBuffer = std::move(regions);
    _regionBufferIndex = 0;
    // He leaves at once for the first of the regions; an empty list gives a free choice instead.
    ChangeRegion(true);
}

void NavTroopController::CheckLastStand() {
    if (!LevelManager::Instance()->InLastStand()) return;
    InLastStand = true;
    // Snipers just take the flag, which turns their later aims on the player, and stay where they
    // are.
    if (troopType == TroopTypes::Sniper) return;
    if (_curCommand != TroopCommands::None && _curRegion && _curRegion->HasTag(RegionTag::LastStand)) {
        // Already in the right region, he starts his command over, so that the aim is drawn again
        // and now falls on the player.
        StartNextCommand();
    } else {
        StopCurrentCommand();
        // The random delay of 1 to 5 seconds spreads out the soldiers' departures.
        StartRoutine(ChangeRegionWithDelay(RandomFloatFromVector(LastStandMoveDelay)));
    }
}

}  // namespace Enemy::Nav_AI
