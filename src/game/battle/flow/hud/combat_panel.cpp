/*
 * Links the battle's events and controls to its on-screen parts and holds the pause and help
 * states. Ammunition changes arrive through a shared event and may end in the buy prompt, while
 * shield, enemy and countdown figures are pushed in by callers. Pause and help both act on the
 * clock: SetTimeScale remembers the speed wanted, and SetPaused stops the clock or puts that speed
 * back. A speed set straight on the clock is therefore lost at the next resume.
 */
#include "game/battle/flow/hud/combat_panel.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/hud/buy_prompt.h"
#include "game/battle/flow/hud/remainder_enemy_unit_ui.h"
#include "game/battle/flow/hud/weapon_bottom_ui.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/power_up_spawner.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/behaviours/help_agent.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/highlighting/ui_highlighter.h"
#include "game/ui/widgets/radial_progressbar.h"

namespace UI {

namespace {

constexpr Color ShieldHitColor = Color::Bytes(140, 74, 74);
constexpr float ShieldFlashSeconds = 0.1f;
constexpr float PauseFadeSeconds = 2;
// One second of battle takes 20 real seconds.
constexpr float HelpTimeScale = 0.05f;

}  // namespace

DEFINE_TYPE(CombatPanel) {
    FIELD(mainCanvas);
    FIELD(joystick);
    FIELD(weaponUi);
    FIELD(crosshair);
    FIELD(timerText);
    FIELD(PowerUpButtonPanel);
    FIELD(powerUpUi);
    FIELD(firePowerUpButton);
    FIELD(cancelPowerupButton);
    FIELD(radialBar);
    FIELD(PausePanel);
    FIELD(canBePaused);
    FIELD(onHelpClosed);
    FIELD(sheildImage);
    FIELD(countDownText);
    FIELD(_weaponBottomUI);
    FIELD(RemainderEnemyUnitUI);
    FIELD(BuyPromptPanel);
    FIELD(exitButton);
    OPERATION(ActivePauseButton);
    OPERATION(DeactivePauseButton);
    OPERATION(ShowHelpUi);
    OPERATION(CloseHelpUi);
    OPERATION(DisplayCountdown);
    OPERATION(UpdateRemainderEnemy);
    OPERATION(DisableEverythingExcept);
    OPERATION(SendScreenView);
    OPERATION(UpdatePowerUpButtons);
}

void CombatPanel::OnCreate() {
    // A panel that cannot claim the instance leaves before it subscribes to either event.
    if (!ClaimInstance()) return Destroy();
    // The slider may be missing from a layout, which UpdateShieldSlider allows for.
    if (const auto bar = Node()->FindDescendant("ShieldSlider")) ShieldSlider = bar->Get<Slider>();
    Player::WeaponSystem::Weapon::AmmoCountChanged->Subscribe(this, &CombatPanel::UpdateAmmoValues);
    Player::PowerUpSystem::PowerUpSpawner::PowerUpUsed->Subscribe(this, &CombatPanel::UpdatePowerUpButtons);
}

void CombatPanel::OnStart() {
    Managers::EventManager::Instance()->InvokeScreenView("mission_" + ToLower(Scenes::ActiveName()));
    // Hidden agents are included because ShowHelpUi can only show those found here.
    _helpAgents = Node()->GetAllInChildren<HelpAgent>(Inactive::Include);
}

void CombatPanel::SendScreenView() {
    // Keeps the scene name's capitals, unlike the name sent from OnStart: a scene "Desert" gives
    // "mission_Desert" here and "mission_desert" there.
    Managers::EventManager::Instance()->InvokeScreenView("mission_" + Scenes::ActiveName());
}

void CombatPanel::UpdateShieldSlider(float barValue, float maxValue, bool isPlayer) {
    if (!ShieldSlider || !ShieldSlider->IsRunning()) return;
    // The maximum goes first so that the value is set against the new range.
    ShieldSlider->SetMax(maxValue);
    ShieldSlider->SetValue(barValue);
    if (isPlayer) StartRoutine(FlashShield());
}

Routine CombatPanel::FlashShield() {
    sheildImage->SetColor(ShieldHitColor);
    co_await Seconds(ShieldFlashSeconds);
    // Ends on white, whatever colour the image had before the flash.
    sheildImage->SetColor(Color::White);
}

void CombatPanel::UpdateAmmoValues() {
    if (_weaponBottomUI) _weaponBottomUI->UpdateAmmo();
    CheckforBuyPrompt();
}

void CombatPanel::CheckforBuyPrompt() {
    // The prompt opens only when both the stock and the magazine are at 0 and the primary weapon
    // is in hand. A TestPlayerController keeps it shut.
    if (!BuyPromptPanel || Player::TestPlayerController::Instance()) return;
    const auto stock = Valdrake::Game::Inventory::Instance();
    if (stock->PrimaryAmmo != 0 || stock->primaryAmmoInMagazine != 0) return;
    if (!Player::WeaponSystem::WeaponManager::Instance()->IsCurrentWeaponPrimary()) return;

    BuyPromptPanel->Header = "OUT OF AMMO";
    BuyPromptPanel->Info = "0 Ammo Left";
    BuyPromptPanel->BuyText = "Buy Ammo";
    // Activation comes last, as it sets off the prompt's own loading of these texts.
    BuyPromptPanel->Node()->SetActive(true);
}

void CombatPanel::UpdateRemainderEnemy(int32_t currentInfantry, int32_t currentTank, int32_t currentTruck) {
    RemainderEnemyUnitUI->UpdateRemainderEnemy(currentInfantry, currentTank, currentTruck);
}

void CombatPanel::DisplayCountdown(int32_t seconds) { countDownText->SetText(std::to_string(seconds)); }

void CombatPanel::ActivePauseButton() {
    using Managers::LevelManager;
    if (!canBePaused || !PausePanel) return;
    if (LevelManager::InstanceExists() && LevelManager::Instance()->IsCombatEnded()) return;
    // Counted after the checks, so a refused pause is not recorded.
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("LevelPauseCount", 1);
    SetPaused(true);
}

void CombatPanel::DeactivePauseButton() { SetPaused(false); }

bool CombatPanel::IsPaused() const { return PausePanel && PausePanel->IsActive(); }

// During a pause the speed is only stored: 0.05 asked for then leaves the clock at 0 and takes
// effect on resuming.
void CombatPanel::SetTimeScale(float scale) {
    _scaleAfterPause = scale;
    if (!IsPaused()) Time::SetScale(scale);
}

void CombatPanel::SetBattleTimeScale(float scale) {
    if (const auto hud = Instance()) return hud->SetTimeScale(scale);
    Time::SetScale(scale);
}

void CombatPanel::SetPaused(bool paused) {
    using enum AudioManager::MixerGroupVolumeNames;
    const auto fade = paused ? &AudioManager::FadeOutVolume : &AudioManager::FadeInVolume;
    for (const auto group : {weaponsVolume, combatVolume, ambientVolume, combatAmbientVolume}) {
        std::invoke(fade, *AudioManager::Instance(), group, PauseFadeSeconds);
    }
    PausePanel->SetActive(paused);
    // A hint waits unseen behind the pause panel, rather than showing its edge above it, and comes back as it was.
    if (UIHighlighter::InstanceExists()) {
        if (const auto hints = UIHighlighter::Instance()->Node()->Get<Canvas>()) hints->SetEnabled(!paused);
    }
    if (exitButton) exitButton->interactable = !paused;
    // Goes to the clock directly, because SetTimeScale would store the 0 and the battle would stay
    // stopped on resuming.
    Time::SetScale(paused ? 0 : _scaleAfterPause);
}

void CombatPanel::ShowHelpUi() { SetHelpShown(true); }

void CombatPanel::CloseHelpUi() {
    // Listeners run while the help is still up, and a speed they ask for is then replaced by 1.
    onHelpClosed.Raise();
    SetHelpShown(false);
}

void CombatPanel::SetHelpShown(bool shown) {
    for (const auto& agent : _helpAgents) {
        // The agents were gathered once at the start, so one may be gone by now.
        if (agent) agent->Node()->SetActive(shown);
    }
    // Passes through SetTimeScale so that help opened or closed during a pause does not restart
    // the clock.
    SetTimeScale(shown ? HelpTimeScale : 1);
    Player::PlayerController::Instance()->SetCanUseWeapon(!shown);
}

// Only switches direct children off; the named one is not switched on if it was hidden.
void CombatPanel::DisableEverythingExcept(const std::string& name) {
    for (const auto& child : Node()->Children()) {
        if (child->Name() != name) child->SetActive(false);
    }
}

DEFINE_TYPE(InGameUI) {
    FIELD(scoreText);
    FIELD(highScoreText);
    FIELD(labelTexts);
    FIELD(gameOverPopup);
    OPERATION(UpdateScoreUI);
}

}  // namespace UI
