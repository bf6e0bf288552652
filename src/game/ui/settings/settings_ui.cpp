/*
 * Moves values between the settings widgets and the game manager, and handles leaving or
 * restarting a battle. Each widget may be absent, so one class can serve layouts that show
 * different subsets. When enabled, it fills the widgets from the stored values and then runs the
 * save path once, which also applies them; later changes are read back from the widgets and saved.
 * Surrender and restart share a lock, so starting one exit disables both buttons.
 */
#include "game/ui/settings/settings_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/level_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/run_time_data.h"
#include "game/core/settings/scene_settings.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/map/battle_entry.h"

namespace UI {
namespace {

using Managers::GameManager;

constexpr float FadeOutSeconds = 2;
constexpr float RematchDelay = 0.1f;

// Widgets are filled silently: a handler would save those not yet filled over the settings.
void Fill(Ref<Slider> slider, float value) {
    if (slider) slider->SetValueSilently(value);
}
void Fill(Ref<Toggle> toggle, bool value) {
    if (toggle) toggle->SetOnSilently(value);
}

// A missing widget leaves its value alone, so saving from a layout without a music slider keeps
// the stored volume.
void Read(Ref<Slider> slider, float& value) {
    if (slider) value = slider->Value();
}
void Read(Ref<Slider> slider, int32_t& value) {
    if (slider) value = ToInt(slider->Value());
}
void Read(Ref<Toggle> toggle, bool& value) {
    if (toggle) value = toggle->IsOn();
}

// Muted means at or below the mixer's lowest volume, which need not be zero.
void ShowMute(Ref<SceneNode> icon, float volume) {
    if (icon) icon->SetActive(volume <= AudioManager::minVolume);
}

}  // namespace

DEFINE_TYPE(SettingsUI) {
    FIELD(soundFx);
    FIELD(music);
    FIELD(sensitivity);
    FIELD(QualitySlider);
    FIELD(FpsSlider);
    FIELD(soundFxClose);
    FIELD(musicClose);
    FIELD(vibration);
    FIELD(pushNotification);
    FIELD(depthOfField);
    FIELD(SurrenderButton);
    FIELD(RestartButton);
    OPERATION(DelayOpen);
    OPERATION(SaveSettingsValue);
    OPERATION(SaveGraphicsValues);
    OPERATION(ChangeVibration);
    OPERATION(ChangePushNotification);
    OPERATION(CheckHidePushNotifications);
    OPERATION(Change2DMainScene);
    OPERATION(Change3DMainScene);
    OPERATION(LeaveMission);
    OPERATION(ControlEnergyToRematch);
    OPERATION(DeActivePauseButton);
}

void SettingsUI::OnEnable() {
    UpdateSettingValue();
    if (RestartButton) RestartButton->Node()->SetActive(!RunTimeDataManager::RTDInstance().EnteringEventLevel);
    // Hidden after being filled, and its value still takes part in saving, because Read asks
    // whether the toggle exists and not whether it is visible.
    if (depthOfField) depthOfField->Node()->SetActive(false);
}

void SettingsUI::UpdateSettingValue() {
    // Until the save game is loaded, nothing is shown or written back.
    if (!*Managers::SaveManager::IsSaveGameLoaded) return;
    const auto settings = GameManager::Instance()->GetSettingValue();
    Fill(music, settings->musicValue);
    Fill(soundFx, settings->soundValue);
    Fill(sensitivity, settings->sensitivityValue);
    SetToggles();
    UpdateGraphicsValue();
    // Saving must wait until all widgets are filled, since it reads every one of them: a toggle
    // not yet filled would replace its stored value with its own initial state.
    SaveGraphicsValues();
    SaveSettingsValue();
}

void SettingsUI::SetToggles() {
    const auto settings = GameManager::Instance()->GetSettingValue();
    Fill(vibration, settings->vibration);
    Fill(pushNotification, settings->notification);
    for (const Ref<Toggle>& toggle : {vibration, pushNotification}) {
        // Filling silently changes the state without the animation, so toggles that are on play it
        // here. Toggles of another type give null and are skipped.
        const auto animated = toggle.As<AnalyticToggle>();
        if (animated && animated->IsOn()) animated->PlayAnim();
    }
}

void SettingsUI::UpdateGraphicsValue() {
    const auto graphics = GameManager::Instance()->GetGraphicsValue();
    Fill(depthOfField, graphics->DepthOfField);
    Fill(QualitySlider, static_cast<float>(graphics->Quality));
    Fill(FpsSlider, static_cast<float>(graphics->FPS));
}

void SettingsUI::SaveGraphicsValues() {
    const auto graphics = GameManager::Instance()->GetGraphicsValue();
    Read(depthOfField, graphics->DepthOfField);
    Read(FpsSlider, graphics->FPS);
    Read(QualitySlider, graphics->Quality);
    GameManager::Instance()->SetGraphicSettings(graphics);
}

void SettingsUI::SaveSettingsValue() {
    const auto settings = GameManager::Instance()->GetSettingValue();
    Read(music, settings->musicValue);
    Read(soundFx, settings->soundValue);
    Read(sensitivity, settings->sensitivityValue);
    Read(vibration, settings->vibration);
    Read(pushNotification, settings->notification);
    VibrationManager::Instance()->UpdateSettings();
    ShowMute(musicClose, settings->musicValue);
    ShowMute(soundFxClose, settings->soundValue);
    // Without a slider, the running sensitivity stays as it is.
    if (sensitivity) ChangeSensitivity(sensitivity->Value());
    ChangeVolumes();
    GameManager::Instance()->SetSettingValue(settings);
}

// Changes the running value and notifies listeners but stores nothing, which lets the sensitivity
// popup use it for live preview.
void SettingsUI::ChangeSensitivity(float value) {
    CommonSettingsManager::CommonSettingsInstance().Sensitivity = value;
    SceneSettings::InvokeDataChanged();
}

void SettingsUI::ChangeVolumes() {
    // The exchange returns the old flag, so the first call just sets it and leaves; from the
    // second call on, the sliders are compared with the mixer. That first call normally comes from
    // filling the page, when no one has moved a slider.
    if (!std::exchange(ignoredFirstVolumeChange, true)) return;
    // Only a real change reaches the mixer, or showing the pause panel would undo the pause's fades.
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (music && music->Value() != audio->MusicVolume) audio->ChangeMusicVolume(music->Value());
    if (soundFx && soundFx->Value() != audio->OtherVolume) audio->ChangeSoundVolume(soundFx->Value());
}

// Stores this one toggle without reading the other widgets, then has the vibration manager take up
// the new setting.
void SettingsUI::ChangeVibration() {
    const auto settings = GameManager::Instance()->GetSettingValue();
    Read(vibration, settings->vibration);
    GameManager::Instance()->SetSettingValue(settings);
    VibrationManager::Instance()->UpdateSettings();
}

void SettingsUI::ChangePushNotification() {
    // When this returns true, the toggle is neither saved nor reported.
    if (NotificationManager::Instance()->RequestNotificationAccess()) return Log::Info("ios access return");
    SaveSettingsValue();
    // Read after saving, so the event reports the toggle's new state.
    const bool isOn = GameManager::Instance()->GetSettingValue()->notification;
    Managers::EventManager::Instance()->InvokeIOSNotificationStatusEvent(isOn ? "enabled" : "disabled");
}

void SettingsUI::CheckHidePushNotifications() {
    if (pushNotification && GameManager::Instance()->GetSettingValue()->notification) {
        // Hides the parent, so whatever shares it with the toggle disappears as well.
        pushNotification->Node()->Parent()->SetActive(false);
    }
}

void SettingsUI::ChangeMainScene(const std::string& sceneName) {
    // Saved before loading, while the widgets still hold the player's choices.
    SaveSettingsValue();
    GameManager::Instance()->LoadScene(sceneName);
}

void SettingsUI::LockExits() {
    for (const Ref<Button>& button : {SurrenderButton, RestartButton}) {
        if (button) button->interactable = false;
    }
}

void SettingsUI::LeaveMission() {
    // The button's state doubles as a guard: LockExits clears it, so a repeated call, or one made
    // after a rematch has begun, ends here and the mission is left just once.
    if (!SurrenderButton || !SurrenderButton->interactable) return;
    LockExits();
    Managers::LevelManager::Instance()->OnLeaveMission();
    StopAudio();
}

void SettingsUI::StopAudio() {
    using enum AudioManager::MixerGroupVolumeNames;
    // Fades battle sounds over 2 seconds; the music volume is not among these groups.
    for (const auto group : {weaponsVolume, combatVolume, ambientVolume, combatAmbientVolume}) {
        AudioManager::Instance()->FadeOutVolume(group, FadeOutSeconds);
    }
}

void SettingsUI::ControlEnergyToRematch() {
    // Without enough lives it returns before locking, so both exits stay usable.
    if (!BattleEntry::CheckLife()) return;
    LockExits();
    // Restores normal speed first, so the reloaded battle does not start with a pause's time
    // scale.
    Time::SetScale(1);
    // Rematch is passed without an object, so the delayed call needs nothing from this page.
    CallAfter(RematchDelay, &SettingsUI::Rematch);
}

// The scene name is fetched when the delay ends, so it is whichever scene is active then.
void SettingsUI::Rematch() { GameManager::Instance()->LoadBattleIn(GameManager::GetActiveSceneName()); }

void SettingsUI::DeActivePauseButton() { CombatPanel::Instance()->DeactivePauseButton(); }

}  // namespace UI
