#pragma once

#include "game/core/states/modal_panel.h"

class Button;
class Slider;
class Toggle;

namespace UI {

/// The settings page, and in a battle the pause panel. Every widget is optional, and every change is saved.
class SettingsUI : public ModalPanel {
    DECLARE_TYPE(SettingsUI, ModalPanel);

public:
    void UpdateSettingValue();
    void DelayOpen() { UpdateSettingValue(); }
    void SaveSettingsValue();
    void SaveGraphicsValues();
    void ChangeVibration();
    void ChangePushNotification();
    void CheckHidePushNotifications();
    void Change2DMainScene() { ChangeMainScene("MainScene"); }
    void Change3DMainScene() { ChangeMainScene("MainScene2"); }

    void LeaveMission();
    void ControlEnergyToRematch();
    void DeActivePauseButton();

    /// Hands a sensitivity to the running scene, without saving it.
    static void ChangeSensitivity(float value);

private:
    void OnEnable() override;
    void OnStart() override { UpdateSettingValue(); }
    void SetToggles();
    void UpdateGraphicsValue();
    void ChangeVolumes();
    void ChangeMainScene(const std::string& sceneName);
    void LockExits();
    static void StopAudio();
    void Rematch();

    Ref<Slider> soundFx, music, sensitivity, QualitySlider, FpsSlider;
    Ref<SceneNode> soundFxClose, musicClose;
    Ref<Toggle> vibration, pushNotification, depthOfField;
    Ref<Button> SurrenderButton, RestartButton;
    bool ignoredFirstVolumeChange = false;
};

}  // namespace UI
