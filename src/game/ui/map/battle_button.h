#pragma once

#include "game/core/singleton.h"
#include "game/core/states/focus_clock.h"
#include "game/ui/map/battle_entry.h"

namespace UI::MainScreen::MainUI {

/// Starts the selected level, after a look at the gun, the chest slots and the lives.
class BattleButton : public AutoCleanupSingleton<BattleButton> {
    DECLARE_TYPE(BattleButton, AutoCleanupSingleton<BattleButton>);

public:
    Ref<::Button> Button() const { return _battleButton; }
    void UpdateButton();
    void ButtonInteractable() { face.Show(_battleButton, true); }
    void ButtonNotInteractable() { face.Show(_battleButton, false); }
    void JiggleAnim();

    /// Each check leads to the next; the first two only warn.
    void ControlWeaponRequirement();
    void ControlChest();
    void ControlEnergy();
    /// Starts at once, without the checks.
    void LoadBattle();
    /// Also sent when the event's battle starts.
    static void SendMainMenuAnalyzeData();

private:
    void OnCreate() override;
    void OnStart() override { UpdateButton(); }
    void OnFocusChanged(bool hasFocus) override { focusClock.CalculateAppLostFocusDuration(hasFocus); }

    Ref<::Button> _battleButton;
    BattleButtonFace face;
    /// The selection can move on, even to a locked level, while the start is delayed.
    std::optional<int32_t> checkedLevelId;
    bool _loadInProcess = false;
    FocusClock focusClock;
};

/// The Battle button's idle pulse.
class BattleButtonAnim : public Component {
    DECLARE_TYPE(BattleButtonAnim, Component);

    void OnStart() override;
    void PlayAnim();

    Ref<SceneNode> battleButton;
    float scaler = 1;
    Vec3 firstScale;
};

}  // namespace UI::MainScreen::MainUI
