/*
 * Sets a soldier up, resets him for each life from the pool and takes him down at death. Assemble
 * gathers the components that the movement and command code works with, and UpdateSettings loads
 * the speeds, chances and damage for his troop type, again whenever the scene's settings change.
 * OnPoolSpawn clears what an earlier life left behind. FallDead does the reverse of entering: it
 * ends his routines, gives up his place in the region and hands the body back to the route mover,
 * which later sinks it.
 */
#include "game/battle/units/infantry/nav_troop_controller.h"

#include "engine/physics/collider.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/agent_movement_module.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/props/flame_thrower_exploder.h"
#include "game/battle/units/regions/region_chooser.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/soldier_settings.h"
#include "game/core/settings/scene_settings.h"

namespace Enemy::Nav_AI {

using Managers::LevelManager;

namespace {
constexpr float EntrySpeed = 2;
constexpr float TurnSpeed = 250;
constexpr float CorpseSolidSeconds = 0.3f;
}  // namespace

DEFINE_TYPE(NavTroopController) {
    FIELD(troopType);
    FIELD(startOnStart);
    FIELD(randomstartDelay);
    FIELD(regionBuffer);
    FIELD(NonShootableByAlly);
    FIELD(_curCommand).RunTime();
    FIELD(_curTargetPoint).RunTime();
    OPERATION(ExecuteCommand);
}

void NavTroopController::OnCreate() {
    Assemble(TurnSpeed);
    SceneSettings::DataChanged->Subscribe(this, &NavTroopController::UpdateSettings);
}

void NavTroopController::Assemble(float turnSpeed) {
    _colliders = Node()->GetAll<Collider>();
    _health = Get<Damageable>();
    _amm = Get<AgentMovementModule>();
    _tam = Get<TroopAnimationModule>();
    _rrm = Get<RouteRotationModule>();
    _rmm = Get<RouteMovementModule>();
    _rc = Get<RegionChooser>();
    _rmm->MoveSpeed = EntrySpeed;
    _rrm->RotateSpeed = turnSpeed;
    // Needs _amm and _tam, since it ends in ChangeMovementMode, and must come before Setup,
    // because it loads the chance that is passed there.
    UpdateSettings();
    _rc->Setup(this, _chanceToLookForFurtherRegion);
}

void NavTroopController::UpdateSettings() {
    // Set before LoadSettings, which puts the troop type's own chance over it if there is one:
    // with 0.1 here and 0.4 in the tuning he gets 0.4, and without a tuning value he keeps 0.1.
    _chanceToChangeRegionAfterCommmand = SceneSettings::Instance()->chanceToChangeRegionAfterShooting;
    LoadSettings(SceneSettings::Instance()->moveSpeed);
    // Applies the present mode again, so that the agent gets the new speed at once.
    ChangeMovementMode(_movementMode);
}

void NavTroopController::LoadSettings(float moveSpeedMultiplier) {
    const SoldierSettings::Tuning tuning = SoldierSettings::Instance().Of(troopType);
    _standingSpeed = tuning.standingSpeed * moveSpeedMultiplier;
    _crouchedSpeed = tuning.crouchedSpeed * moveSpeedMultiplier;
    _proneSpeed = tuning.proneSpeed * moveSpeedMultiplier;
    _chanceToChangeRegionAfterCommmand = tuning.chanceToSwapRegion.value_or(_chanceToChangeRegionAfterCommmand);
    _chanceToLookForFurtherRegion = tuning.chanceToGoFurther;
    _shotsPerShooting = tuning.shotsPerShooting;
    _secondBetweenShots = tuning.secondBetweenShots;
    _playerDamage = tuning.playerDamage;
    _troopDamage = tuning.troopDamage;
}

void NavTroopController::OnStart() {
    // A soldier already sent to the mesh must be left alone, for this would replace his route
    // target with the spot he stands on.
    if (!_enteringNavmesh) StandFacingAllies();
    if (startOnStart) {
        // His entry point is his own position, so once the delay is over he counts as arrived and
        // steps on to the mesh.
        StartRoutine(EnteringNavMeshWithDelay(Node()->Position(), RandomFloatFromVector(randomstartDelay)));
    }
}

void NavTroopController::StandFacingAllies() {
    _rmm->target = Node()->Position();
    Face(Aim::Allies);
}

void NavTroopController::OnPoolSpawn() {
    regionBuffer.clear();
    _regionBufferIndex = 0;
    _curTargetPoint = {};
    _targetPointReached = _inBattlefield = _enteringNavmesh = false;
    // Lets the first free choice of region in this life include the temporary ones.
    _countTemporaryRegions = true;
    LoadSettings(SceneSettings::Instance()->moveSpeed);
    ChangeMovementMode(MovementModes::Stand);
    StartRoutine(ToggleCollidersAfter(0, true));

    // His last life left the movers sinking, and perhaps held by a post, a vehicle or a parachute.
    _rmm->ResetPause();
    _rmm->MoveSpeed = EntrySpeed;
    _rrm->SetEnabled(true);
    // StopSoldier may have disabled him in an earlier life.
    SetEnabled(true);
    StandFacingAllies();
}

bool NavTroopController::IsDead() const { return _health->IsDead(); }

void NavTroopController::EnteredBattleField() {
    // Further calls do nothing, so he is listed with the tracker once per life.
    if (std::exchange(_inBattlefield, true)) return;
    if (LevelManager::Instance()->IsCombatEnded()) StopSoldier();
    ShootingTrackerSingleton::Instance()->EnemyVanillaTransforms().push_back(Node());
}

void NavTroopController::StartRepeatingSnipeCommand() {
    ShootingTrackerSingleton::Instance()->EnemySpecialTransforms().push_back(Node());
}

void NavTroopController::StopSoldier() {
    _nextCommand = TroopCommands::None;
    // Ends the pending search for a region as well as the command. A flame routine cut off here
    // cannot put its flame out, so that is done below.
    StopAllRoutines();
    StopMoving();
    _tam->FlameEnd();
    SetEnabled(false);
}

void NavTroopController::ToggleColliders(bool toggle) {
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(toggle);
}

Routine NavTroopController::ToggleCollidersAfter(float realSeconds, bool toggle) {
    co_await RealSeconds(realSeconds);
    ToggleColliders(toggle);
}

void NavTroopController::DamageTakenBody() { _tam->TakeDamageBody(); }

void NavTroopController::DamageTakenHead() { _tam->TakeDamageHead(); }

void NavTroopController::Died() {
    // Comes before the sinking because it turns on the route mover that sinks the body.
    FallDead();
    CallAfter(CorpseSinkDelay, &NavTroopController::SinkSoldierWithRmm);
}

void NavTroopController::FallDead() {
    StopAllRoutines();
    // Started after StopAllRoutines, which would have ended it too. The body stays solid for 0.3
    // seconds.
    StartRoutine(ToggleCollidersAfter(CorpseSolidSeconds, false));
    // The region needs the area he held, so both are cleared after the call.
    if (_curRegion) _curRegion->SoldierLeftRegion(this, _curArea);
    _curArea = {};
    _curRegion = {};

    _curCommand = _nextCommand = TroopCommands::None;
    // Keeps OnFrame from treating the body as arrived and starting a command.
    _targetPointReached = true;
    OnNavmesh = false;
    ChangeSteeringMode(SteeringModes::Rmm);
    // The route mover may still hold an old target and would carry the body there.
    _rmm->target = Node()->Position();

    _tam->SetWalking(false);
    _tam->FlameEnd();
    if (troopType == TroopTypes::Flamethrower) Get<FlameThrowerExploder>()->Explode();
}

void NavTroopController::SinkSoldierWithRmm() { _rmm->Sink(CorpseSinkDepth, CorpseSinkSpeed); }

int32_t NavTroopController::RandomIntFromVector(Vec2Int range) { return Random::Range(range.x, range.y); }

float NavTroopController::RandomFloatFromVector(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace Enemy::Nav_AI
