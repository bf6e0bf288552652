/*
 * Runs a bomb designation from raising the binoculars to the falling bombs. StartDesignation puts
 * the weapon away and brings up the binoculars, whose callback creates the marker; from then on
 * OnFrame moves it to where the camera looks. FirePowerUp drops the bombs and books the use,
 * CancelPowerUp does neither, and both end in LowerBinoculars, which gives the weapon back.
 * _activeBinocular spans the whole designation, DesignationModeActivated only the part with a
 * marker.
 */
#include "game/battle/player/power_ups/power_up_spawner.h"

#include "engine/ui/controls/button.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/player/ammunition/direct_hit.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/binocular_controller.h"
#include "game/core/extensions.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/items/general_inventory.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/tutorials/tutorial_controller.h"
#include "game/ui/widgets/radial_progressbar.h"

namespace Player::PowerUpSystem {

using PowerupType = IPowerUp::PowerupType;
using UI::CombatPanel;

namespace {

constexpr float DesignationRange = 200;
constexpr int32_t BarCooldownSeconds = 3;
constexpr int32_t BombsInAStick = 3;

Ref<SceneNode> CameraNode() { return CameraManager::Instance()->MainCamera()->Node(); }

void ShowDesignationPanel(bool shown) {
    if (const auto hud = CombatPanel::Instance(); hud && hud->powerUpUi) hud->powerUpUi->SetActive(shown);
}

void PauseTutorialCounting(bool paused) {
    if (const auto tutorial = TutorialController::Instance()) tutorial->CountingPaused = paused;
}

}  // namespace

DEFINE_TYPE(PowerUpSpawner) {
    FIELD(designatorTemplate).Required();
    FIELD(binocular).Required();
    FIELD(solobombTemplate).Required();
    FIELD(multipleBombTemplate).Required();
    FIELD(giantBombTemplate).Required();
    FIELD(spawnHeight);
    FIELD(multipleBombSpread);
    FIELD(usedPowerup);
    FIELD(DesignationModeActivated).RunTime();
    OPERATION(StartDesignation);
    OPERATION(FirePowerUp);
    OPERATION(CancelPowerUp);
}

// The kind set in content replaces the default of CurrentPowerupType, which other code may change
// later.
void PowerUpSpawner::OnCreate() {
    BecomeInstance();
    CurrentPowerupType = usedPowerup;
}

void PowerUpSpawner::OnStart() {
    if (const auto hud = CombatPanel::Instance(); hud && hud->firePowerUpButton) {
        hud->firePowerUpButton->onClick.Subscribe(this, &PowerUpSpawner::FirePowerUp);
        hud->cancelPowerupButton->onClick.Subscribe(this, &PowerUpSpawner::CancelPowerUp);
    }
    // Raised once at the start too, so a listener must not take every raise for a use.
    PowerUpUsed->Raise();
}

void PowerUpSpawner::StartDesignation() {
    const auto player = PlayerController::Instance();
    // A set _activeBinocular means that a designation is under way, so a second call cannot raise
    // another pair. Without a tripod, or during a weapon swap, nothing starts either.
    if (_activeBinocular || !player->tripod || player->IsSwapping()) return;
    player->HideWeapon();
    player->tripod->SetActive(false);
    _activeBinocular = Instantiate(binocular, CameraNode())->Get<BinocularController>();
    // The marker waits for this callback, so until it runs FirePowerUp does nothing, while
    // CancelPowerUp already works.
    _activeBinocular->LookThroughBinoculars(OwnedBy(this, [this] { CreateDesignator(); }));
}

void PowerUpSpawner::CreateDesignator() {
    _designatorGo = Instantiate(designatorTemplate, _hitpoint, Rotation::Identity);
    DesignationModeActivated = true;
    ShowDesignationPanel(true);
    CameraManager::Instance()->EnableCrosshair(false);
    // _hitpoint may still hold the spot of the last designation, so the marker is placed afresh at
    // once.
    MoveDesignator();
}

void PowerUpSpawner::OnFrame() {
    if (DesignationModeActivated) MoveDesignator();
}

// Casts a ray from the camera, up to 200 units. On a miss _hitpoint keeps the last spot, but the
// marker is hidden and the fire button goes dead.
void PowerUpSpawner::MoveDesignator() {
    const auto eye = CameraNode();
    const auto hit =
        Physics::Raycast(eye->Position(), eye->Forward(), DesignationRange, AmmunitionSystem::ShootableLayers());
    if (hit) _hitpoint = hit->point;
    _designatorGo->SetPosition(_hitpoint);
    _designatorGo->SetActive(hit.has_value());
    if (const auto hud = CombatPanel::Instance(); hud && hud->firePowerUpButton) {
        hud->firePowerUpButton->interactable = hit.has_value();
    }
}

void PowerUpSpawner::FirePowerUp() {
    // A hidden marker means that the last ray hit nothing, so the stale _hitpoint is never bombed.
    if (!DesignationModeActivated || !_designatorGo->IsActiveSelf()) return;
    PauseTutorialCounting(false);
    if (IPowerUp::UsageTypeOf(CurrentPowerupType) == IPowerUp::PowerupUsageType::Designated) {
        DropBombs(_hitpoint);
        ConsumeBomb();
    }
    // Saved after ConsumeBomb, so that the stored inventory already lacks the bomb; the buttons
    // are refreshed after that for the same reason.
    Game::Inventory::GeneralInventory::Instance()->SaveInventoryState();
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("TotalPowerUpUsed", 1);
    if (const auto bar = PowerUpButtonManager::Instance()) {
        bar->UpdatePowerupButtons();
        bar->DoCooldown(BarCooldownSeconds);
    }
    LowerBinoculars();
    PowerUpUsed->Raise();
}

void PowerUpSpawner::CancelPowerUp() {
    PauseTutorialCounting(true);
    if (_activeBinocular) LowerBinoculars();
}

// Needs a set _activeBinocular. The exchange clears it first, which lets StartDesignation run
// again.
void PowerUpSpawner::LowerBinoculars() {
    std::exchange(_activeBinocular, nullptr)->CloseBinoculars();
    Utilities::Extensions::DestroyAllChildren(CameraNode());
    // A cancel can come before the binoculars have called back, when there is no marker yet.
    if (_designatorGo) _designatorGo->Destroy();
    DesignationModeActivated = false;
    ShowDesignationPanel(false);

    const auto player = PlayerController::Instance();
    player->tripod->SetActive(true);
    player->ShowWeapon();
    CameraManager::Instance()->EnableCrosshair(true);
    if (ButtonDisablerCallback) ButtonDisablerCallback();
}

// The bomb is counted in two places: the list of usable power-ups for the battle, and the general
// inventory behind Consume.
void PowerUpSpawner::ConsumeBomb() {
    for (auto& offered : Valdrake::Game::Inventory::Instance()->UsablePowerups) {
        if (offered.type == CurrentPowerupType) --offered.Count;
    }
    IPowerUp::Consume(CurrentPowerupType);
}

// Drops one bomb on the target, or a stick of three in a diagonal line centred on it. With a
// spread of 8 the step is (4, 0, -4): the first bomb falls at once at target - step, the second on
// the target after a delay of 1, the third at target + step after 2. The radial bar follows the
// first alone.
void PowerUpSpawner::DropBombs(Vec3 target) {
    const bool stick = CurrentPowerupType == PowerupType::MultipleBomb;
    const Template& bomb = stick                                          ? multipleBombTemplate
                           : CurrentPowerupType == PowerupType::GiantBomb ? giantBombTemplate
                                                                          : solobombTemplate;
    const Vec3 step = stick ? Vec3{1, 0, -1} * multipleBombSpread / 2 : Vec3::Zero;
    // Without the stop, the routine of an earlier bomb would go on writing to the same ring and
    // hide it when that bomb lands.
    _radialBarRoutine.Stop();
    _radialBarRoutine = StartRoutine(FollowWithRadialBar(DropBomb(bomb, target - step), spawnHeight - target.y));
    for (int32_t index = 1; stick && index < BombsInAStick; ++index) {
        const Vec3 spot = target + step * static_cast<float>(index - 1);
        CallAfter(static_cast<float>(index), [this, spot] { DropBomb(multipleBombTemplate, spot); });
    }
}

// Only x and z of the target count, since the bomb starts at spawnHeight. Null when the pooler
// gives no bomb.
Ref<PowerUpSpawner::FreeFallBomb> PowerUpSpawner::DropBomb(const Template& bombTemplate, Vec3 target) {
    const auto bomb = Utilities::ObjectPooler::Instance()->Spawn(bombTemplate, target.WithY(spawnHeight),
                                                                 bombTemplate.Root()->LocalRotation());
    return bomb ? bomb->Get<FreeFallBomb>() : nullptr;
}

// Shows the share of the fall that is done: from 60 towards a target at height 10 the distance is
// 50, so a bomb at 35 gives 25 / 50 = 0.5. The parameters are copies because the routine outlives
// the call.
Routine PowerUpSpawner::FollowWithRadialBar(Ref<FreeFallBomb> bomb, float distanceToGround) {
    const auto ring = CombatPanel::Instance() ? CombatPanel::Instance()->radialBar : nullptr;
    if (!ring) co_return;
    ring->Node()->SetActive(true);
    // The bomb may vanish or stop running without a collision, and each case must end the loop so
    // that the ring is hidden.
    for (; bomb && bomb->IsRunning() && !bomb->IsCollided; co_await NextFrame()) {
        ring->SetCurrentValue(Clamp01((spawnHeight - bomb->Node()->Position().y) / distanceToGround));
    }
    ring->SetCurrentValue(0);
    ring->Node()->SetActive(false);
}

}  // namespace Player::PowerUpSystem
