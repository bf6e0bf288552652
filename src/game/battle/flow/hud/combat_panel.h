#pragma once

#include "engine/scene/binding.h"
#include "game/core/states/modal_panel.h"

class AnalyticButton;
class Button;
class BuyPrompt;
class Canvas;
class HelpAgent;
class Image;
class Joystick;
class PowerUpButtonManager;
class RadialProgressbar;
class RemainderEnemyUnitUI;
class Slider;
class Text;

namespace UI {

namespace InGame {
class WeaponBottomUI;
}

/// The screen layer of a running battle.
class CombatPanel : public ModalPanel, public HasInstance<CombatPanel> {
    DECLARE_TYPE(CombatPanel, ModalPanel);

public:
    /// The bar flashes when it was the player who was hit.
    void UpdateShieldSlider(float barValue, float maxValue, bool isPlayer);
    void UpdateAmmoValues();
    /// The spawner has the bar recount itself, so a used power-up leaves the panel nothing to redraw.
    void UpdatePowerUpButtons() {}
    void UpdateRemainderEnemy(int32_t currentInfantry, int32_t currentTank, int32_t currentTruck);
    void DisplayCountdown(int32_t seconds);

    void ActivePauseButton();
    void DeactivePauseButton();
    bool IsPaused() const;
    /// The speed that the lessons and the help ask of the battle; a pause holds it still and keeps it for Resume.
    void SetTimeScale(float scale);
    /// The same through the battle's panel when there is one, else straight on the clock.
    static void SetBattleTimeScale(float scale);
    void ShowHelpUi();
    void CloseHelpUi();
    void DisableEverythingExcept(const std::string& name);
    void SendScreenView();

    Ref<PowerUpButtonManager> PowerUpButtons() const { return PowerUpButtonPanel; }

    Ref<Canvas> mainCanvas;
    Ref<Joystick> joystick;
    Ref<SceneNode> weaponUi;
    Ref<SceneNode> crosshair;
    Ref<Text> timerText;

    Ref<PowerUpButtonManager> PowerUpButtonPanel;
    /// The controls of a power-up that is being aimed.
    Ref<SceneNode> powerUpUi;
    Ref<Button> firePowerUpButton;
    Ref<Button> cancelPowerupButton;
    Ref<RadialProgressbar> radialBar;

    Ref<SceneNode> PausePanel;
    bool canBePaused = true;
    Binding<> onHelpClosed;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine FlashShield();
    void CheckforBuyPrompt();
    void SetPaused(bool paused);
    void SetHelpShown(bool shown);

    Ref<Slider> ShieldSlider;
    Ref<Image> sheildImage;
    Ref<Text> countDownText;
    Ref<InGame::WeaponBottomUI> _weaponBottomUI;
    Ref<::RemainderEnemyUnitUI> RemainderEnemyUnitUI;
    Ref<BuyPrompt> BuyPromptPanel;
    Ref<AnalyticButton> exitButton;
    std::vector<Ref<HelpAgent>> _helpAgents;
    float _scaleAfterPause = 1;
};

/// The score screen of an older battle layout: a score, a high score, their labels and a game-over popup.
class InGameUI : public Component {
    DECLARE_TYPE(InGameUI, Component);

public:
    /// The score is not kept, so there is nothing to write.
    void UpdateScoreUI() {}

private:
    Ref<Text> scoreText, highScoreText;
    std::vector<Ref<Text>> labelTexts;
    Ref<SceneNode> gameOverPopup;
};

}  // namespace UI
