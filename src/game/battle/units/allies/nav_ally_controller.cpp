/*
 * Moves an allied soldier from his spawn to a place in a region, and sees him through to his
 * death. MoveNonRegion walks him straight to a point with `_rmm` while the agent's path to his
 * place is already being cooked; Arrive then hands him over to the agent for the second leg. On
 * the last arrival, StartCommand begins the fighting that the region assigned through
 * `_nextCommand`. OnFrame drives all this by watching the distance to `_curTargetPoint`. Death
 * comes at once by InstantDie, or through WillDie when `_alliedState` allows it, and ends with his
 * return to the pool.
 */
#include "game/battle/units/allies/nav_ally_controller.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/damage_kinds.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/regions/nav_ally_region.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/soldier_settings.h"
#include "game/core/settings/scene_settings.h"

using namespace Enemy::Nav_AI;
using Managers::LevelManager;

namespace {
constexpr float EntrySpeed = 3.5f;
constexpr float TurnSpeed = 100;
// Compared with a squared distance, so he has arrived within about 0.32 units of the point.
constexpr float ArrivedSquaredDistance = 0.1f;
constexpr float CorpseSeconds = 3;
}  // namespace

DEFINE_TYPE(NavAllyController) {
    FIELD(allyType);
    FIELD(_alliedState).RunTime();
    OPERATION(WillDie);
}

void NavAllyController::OnCreate() {
    _agent = Get<AgentMovementModule>();
    _tam = Get<TroopAnimationModule>();
    _rrm = Get<RouteRotationModule>();
    _rmm = Get<RouteMovementModule>();
}

void NavAllyController::OnStart() {
    LoadSettings(SceneSettings::Instance()->moveSpeed);
    SceneSettings::DataChanged->Subscribe(this, &NavAllyController::UpdateSettings);
}

void NavAllyController::OnPoolSpawn() {
    ShootingTrackerSingleton::Instance()->AlliesTransforms().push_back(Node());
    _rmm->MoveSpeed = EntrySpeed;
    // His own position as target keeps him from walking off toward a point left from an earlier
    // life.
    _rmm->target = Node()->Position();
    _rrm->RotateSpeed = TurnSpeed;
    _movementMode = MovementModes::Stand;
    // Needs `_movementMode` set just before, because it applies that mode's speed and pose again.
    UpdateSettings();
    _ammoReloaded = _useCookedPath = _targetPointReached = false;
}

void NavAllyController::LoadSettings(float moveSpeedMultiplier) {
    const SoldierSettings& settings = SoldierSettings::Instance();
    // A MachineGunner has no case of his own and gets the rifleman's tuning.
    const SoldierSettings::Tuning tuning = settings.Of(allyType == AllyTypes::Grenadier   ? TroopTypes::Grenadier
                                                       : allyType == AllyTypes::Rocketeer ? TroopTypes::Rocketeer
                                                                                          : TroopTypes::Rifleman);
    _standingSpeed = tuning.standingSpeed * moveSpeedMultiplier;
    _crouchedSpeed = tuning.crouchedSpeed * moveSpeedMultiplier;
    _proneSpeed = tuning.proneSpeed * moveSpeedMultiplier;
    // Troops without a value get 0, and no draw is below that, so they never move on after a
    // grenade.
    _chanceToChangeRegionAfterCommmand = tuning.chanceToSwapRegion.value_or(0);
    _chanceToLookForFurtherRegion = tuning.chanceToGoFurther;
    _troopDamage = allyType == AllyTypes::Grenadier ? settings.AllyGrTroopDamage : settings.AllyRfTroopDamage;
}

void NavAllyController::UpdateSettings() {
    LoadSettings(SceneSettings::Instance()->moveSpeed);
    // Loading changes just the stored speeds; setting the mode again passes the new one to the
    // agent.
    ChangeMovementMode(_movementMode);
}

void NavAllyController::ChangeMovementMode(MovementModes mm) {
    _movementMode = mm;
    const size_t pose = AllyPoseFor(mm);
    // The pose serves as index: 0 standing, 1 crouched, 2 prone. It must stay in step with this
    // order and with the movement states of `_tam`.
    _agent->ChangeAgentSpeed(std::array{_standingSpeed, _crouchedSpeed, _proneSpeed}[pose]);
    _tam->SetMovementState(static_cast<int32_t>(pose));
}

bool NavAllyController::IsAgentEnabled() const { return _agent->IsAgentEnabled(); }

void NavAllyController::OnFrame() {
    if (IsAgentEnabled()) {
        _tam->SetMovementSpeedMultiplier(_agent->AgentVelocity());
        if (!_targetPointReached) _agent->FaceNextCorner(*_rrm);
    }
    // The flag makes an arrival happen once; without it Arrive would restart the command on every
    // frame he stands there.
    if (!_targetPointReached && SquaredDistance(Node()->Position(), _curTargetPoint) < ArrivedSquaredDistance) Arrive();
    if (_willDie && _alliedState == AlliedStates::Shootable) Died();
}

void NavAllyController::Arrive() {
    _targetPointReached = true;
    // The flag is spent on the first arrival, so the second one falls through to the command. A
    // zero next point means that no region had room: he stops here, and StartCommand finds None.
    if (std::exchange(_useCookedPath, false) && _nextTargetPoint != Vec3::Zero) {
        _curTargetPoint = _nextTargetPoint;
        EnableAgent();
        return NavMove(_curTargetPoint, true);
    }
    _tam->SetWalking(false);
    _curTargetPoint = {};
    _agent->StopAgent();
    StartCommand();
}

void NavAllyController::MoveNonRegion(Vec3 point) {
    _targetPointReached = false;
    _rmm->SetEnabled(true);
    _rmm->target = point;
    // `_rmm` moves him and `_rrm` turns him on this leg, since the agent takes over only on
    // arrival.
    _rrm->ChangeTarget(point);
    _tam->SetWalking(true);
    _curTargetPoint = point;
    _useCookedPath = true;
    CookPath(point);
}

void NavAllyController::CookPath(Vec3 startingPoint) {
    // The region is claimed while he is still on his way, so his place, his command and the path
    // are settled before Arrive needs them.
    _nextTargetPoint = ChangeRegion(false);
    if (_nextTargetPoint != Vec3::Zero) _agent->CookPath(startingPoint, _nextTargetPoint);
}

void NavAllyController::EnableAgent() {
    _agent->EnableAgent();
    // The straight walk must end when the agent begins, or both would move the same node.
    _rmm->SetEnabled(false);
}

void NavAllyController::Move(Vec3 point) {
    // This stops the old command but keeps `_nextCommand`, which Arrive will start at the new
    // point.
    StopAllCommands();
    _tam->SetWalking(true);
    _curTargetPoint = point;
    _useCookedPath = false;
    EnableAgent();
    NavMove(point, false);
}

void NavAllyController::NavMove(Vec3 point, bool useCookedPath) {
    _targetPointReached = false;
    _agent->MoveAgentOnce(point, useCookedPath);
}

void NavAllyController::StopMoving() {
    _rmm->SetEnabled(false);
    _agent->DisableAgent();
    _tam->SetWalking(false);
}

void NavAllyController::StopSoldier() {
    // Cleared so that an arrival noticed after this starts no new command.
    _nextCommand = AllyCommands::None;
    StopAllCommands();
    StopMoving();
}

void NavAllyController::LeaveRegion() {
    if (_curRegion) _curRegion->SoldierLeftRegion(this, _curArea);
    // With the region cleared, a second call reports nothing, so he is never signed off twice.
    _curRegion = {};
    _curArea = {};
}

Vec3 NavAllyController::ChangeRegion(bool move) {
    // His old place is given up before the search, so the region he leaves may be chosen again.
    LeaveRegion();
    _nextCommand = AllyCommands::None;
    _curRegion = ChooseRegionRifleman(SortTransformsByDistnace(LevelManager::Instance()->AllAllyRegions()), true);
    if (!_curRegion) return {};
    _curRegion->SoldierJoinedRegion();
    const NavAllyRegion::Placement placement = _curRegion->GetPointAndRegister(*this);
    _curArea = placement.area;
    _nextCommand = placement.command;
    // With `move` false the caller gets the point and brings him there itself, as CookPath does.
    if (move && _curArea) Move(placement.point);
    return placement.point;
}

NavAllyController::Regions NavAllyController::SortTransformsByDistnace(Regions regions) const {
    // Depth is left out on purpose: an ally keeps to his own end of the line, however far forward it lies.
    std::ranges::stable_sort(regions, {}, [here = Node()->Position()](const Ref<NavAllyRegion>& region) {
        // A region at offset (3, 0, 40) counts 9 and comes before one at (4, 0, 0), which counts
        // 16.
        const Vec3 offset = region->Node()->Position() - here;
        return offset.x * offset.x + offset.y * offset.y;
    });
    return regions;
}

// Goes from the nearest region outward, skipping full ones, and remembers the last one seen. The
// draw may send him further even past a fitting region. With a chance of 0 he takes the nearest
// region that is available. If the first pass ends on one that is not, a second pass without that
// check takes the nearest with room. The second pass cannot recurse again, and null comes back
// only when every region is full.
Ref<NavAllyRegion> NavAllyController::ChooseRegionRifleman(const Regions& sortedRegions, bool checkAvailablity) const {
    Ref<NavAllyRegion> choice;
    for (const Ref<NavAllyRegion>& region : sortedRegions) {
        if (region->IsFull()) continue;
        choice = region;
        if (Random::Fraction() < _chanceToLookForFurtherRegion) continue;
        if (!checkAvailablity || region->IsAvailable()) break;
    }
    return checkAvailablity && choice && !choice->IsAvailable() ? ChooseRegionRifleman(sortedRegions, false) : choice;
}

void NavAllyController::SetArea(Ref<NavAllyArea> area) {
    if (_curArea) _curArea->SoldierLeft(this);
    _curArea = area;
    // Set before Move, because Arrive reads it. `_curRegion` is kept, so a later LeaveRegion
    // reports the new area to it.
    _nextCommand = AllyCommands::Shooting;
    Move(area->SoldierRegister(this));
}

void NavAllyController::InstantDie() {
    std::erase(ShootingTrackerSingleton::Instance()->AlliesTransforms(), Node());
    Died();
}

void NavAllyController::WillDie() {
    // He leaves the list of allies at once, though he may live on until he is Shootable.
    std::erase(ShootingTrackerSingleton::Instance()->AlliesTransforms(), Node());
    _willDie = true;
}

void NavAllyController::Died() {
    // Cleared first, or OnFrame would call this again on the next frame.
    _willDie = false;
    // A pending return to the pool means he is already a corpse; a second death would lower the
    // live count twice.
    if (IsCallPending(&NavAllyController::SendAllyToPool)) return;
    const Ref<LevelManager> level = LevelManager::Instance();
    level->SetAllyCountLive(level->AllyCountLive() - 1);
    _tam->Die(DamageType::None);
    StopAllRoutines();
    LeaveRegion();
    StopMoving();
    // Keeps OnFrame from seeing an arrival and giving the corpse a command.
    _targetPointReached = true;
    // StopMoving has just switched `_rmm` off, but the sinking needs it; his own position as
    // target holds him in place until then.
    _rmm->SetEnabled(true);
    _rmm->target = Node()->Position();
    CallAfter(CorpseSinkDelay, &NavAllyController::SinkSoldierWithRmm);
    CallAfter(CorpseSeconds, &NavAllyController::SendAllyToPool);
    // Comes after the count was lowered, so the check can take this death into account.
    level->CheckLastStand();
}

void NavAllyController::SinkSoldierWithRmm() {
    _rmm->ResetPause();
    _rmm->Sink(CorpseSinkDepth, CorpseSinkSpeed);
}

void NavAllyController::SendAllyToPool() { Get<Utilities::PoolObject>()->GoToPool(); }
