/*
 * Shows a pulsing pointer some time into a battle, and hides it again after a few seconds. A
 * delayed call set at the start opens it; if hints of the first battle are still due, a routine
 * waits for them and then opens it instead. While the pointer is up, a repeating call pulses it
 * and another closes it. A press on a button it listens to is recorded in the statistics, and that
 * record stops later openings. The end of the battle cancels whatever is still pending.
 */
#include "engine/animation/tween.h"
#include "engine/audio/sound_clip.h"
#include "engine/ui/controls/button.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/inventory.h"
#include "game/core/audio/audio_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/tutorials/tutorial_controller.h"

/// A pulsing pointer at the secondary-weapon button or the power-up buttons, until the player has used them once.
class TutorialGroupActivator : public Component {
    DECLARE_TYPE(TutorialGroupActivator, Component);

public:
    // The type picks the statistics key, the buttons listened to and whether the pointer moves:
    // for SecondaryAmmoTutorial it stays where the scene put it.
    enum class TutorialType { SecondaryAmmoTutorial, PowerUpTutorial };

    void SetTutorialGroupOn();
    void PunchScale();
    void SetTutorialGroupOff();
    void Buttonclicked();

private:
    void OnStart() override;
    /// Over the battle's ending it would point at nothing to press.
    void EndWithTheBattle();
    std::string_view UsedKey() const {
        return tutorialType == TutorialType::PowerUpTutorial ? "HasPowerUpUsed" : "HasSecondaryWeaponUsed";
    }
    void ListenTo(const std::vector<Ref<Button>>& buttons);
    /// Moves the pointer over the first power-up that can be used now, rather than over a locked one.
    void PointAtUsableButton();
    /// Whether a first battle's hints before the one on power-ups are still on screen or to come.
    bool OtherHintsAreDue() const;
    Routine OpenWithTheHintOnPowerUps();

    TutorialType tutorialType = TutorialType::PowerUpTutorial;
    Ref<SceneNode> powerUpGroup;
    // When set, its child buttons replace releventButtons each time the power-up pointer opens.
    Ref<SceneNode> powerUpPanelNew;
    std::vector<Ref<Button>> releventButtons;
    std::shared_ptr<SoundClip> tutorialVoice;
    // Both delays are in seconds, closeDelay counting from the opening: with the defaults the
    // pointer appears at 40 and goes at 44.
    int32_t openDelay = 40;
    int32_t closeDelay = 4;
    float PunchDelay = 1;
    float punchScale = 0.2f;
    float punchDuration = 0.4f;
    bool isSecondaryTutorial = false;
};

namespace {
using ButtonManager = PowerUpButtonManager;
constexpr int32_t PunchVibrato = 10;
constexpr float PunchElasticity = 1;
}  // namespace

DEFINE_TYPE(TutorialGroupActivator) {
    FIELD(tutorialType);
    FIELD(powerUpGroup).Required();
    FIELD(powerUpPanelNew);
    FIELD(releventButtons);
    FIELD(tutorialVoice);
    FIELD(openDelay);
    FIELD(closeDelay);
    FIELD(PunchDelay);
    FIELD(punchScale);
    FIELD(punchDuration);
    FIELD(isSecondaryTutorial);
    OPERATION(SetTutorialGroupOn);
    OPERATION(SetTutorialGroupOff);
    OPERATION(Buttonclicked);
}

void TutorialGroupActivator::OnStart() {
    powerUpGroup->SetActive(false);
    CallAfter(static_cast<float>(openDelay), &TutorialGroupActivator::SetTutorialGroupOn);
    Managers::LevelManager::BattleOver->Subscribe(this, &TutorialGroupActivator::EndWithTheBattle);
}

void TutorialGroupActivator::EndWithTheBattle() {
    SetTutorialGroupOff();
    // SetTutorialGroupOff returns early on an inactive node, before it cancels anything, so the
    // calls are cancelled here too.
    CancelAllCalls();
    // The battle's end also switches the hints off, which makes OtherHintsAreDue false; a routine
    // still waiting on it would then open the pointer over the ending.
    StopAllRoutines();
}

// The index moves on before a hint is shown, so it is 4 while the reload hint is up, which still
// counts as due, and reaches HintCount, 5, as the power-up hint comes. The secondary-weapon
// pointer does not wait for hints.
bool TutorialGroupActivator::OtherHintsAreDue() const {
    const auto hints = TutorialController::Instance();
    return tutorialType == TutorialType::PowerUpTutorial && hints && hints->IsRunning() && hints->doTutorial &&
           hints->curTutComIndex < TutorialController::HintCount;
}

Routine TutorialGroupActivator::OpenWithTheHintOnPowerUps() {
    co_await Until([this] { return !OtherHintsAreDue(); });
    // Goes through the full opening again, so a power-up use recorded during the wait still keeps
    // the pointer away.
    SetTutorialGroupOn();
}

void TutorialGroupActivator::SetTutorialGroupOn() {
    if (Managers::StatisticsManager::Instance()->GetInteger(UsedKey()) == 1) return;
    // Its delay runs on the battle's clock, which a hint on screen slows but does not stop, while the hints' own count
    // stops: due before the hint on power-ups, it waits for that one rather than point at the bar beside another.
    if (OtherHintsAreDue()) {
        StartRoutine(OpenWithTheHintOnPowerUps());
        return;
    }
    if (tutorialType == TutorialType::PowerUpTutorial) {
        ButtonManager::Instance()->ShineButtons(ButtonManager::ShineSource::JustShine);
        if (powerUpPanelNew) releventButtons = powerUpPanelNew->GetAllInChildren<Button>();
        if (tutorialVoice) AudioManager::Instance()->PlayAudio(tutorialVoice);
        ListenTo(releventButtons);
    } else if (!releventButtons.empty()) {
        ListenTo({releventButtons.front()});
    }
    const auto inventory = Valdrake::Game::Inventory::Instance();
    const bool hasSecondary = inventory && inventory->SecondaryAmmoPerRound != 0;
    // The secondary-weapon pointer needs an inventory with SecondaryAmmoPerRound other than 0. The
    // buttons are already listened to by now, so a press is recorded even if no pointer appears.
    if (!Node()->IsActive() || !(hasSecondary || tutorialType == TutorialType::PowerUpTutorial)) return;
    powerUpGroup->SetActive(true);
    PointAtUsableButton();
    CallEvery(PunchDelay, PunchDelay, &TutorialGroupActivator::PunchScale);
    CallAfter(static_cast<float>(closeDelay), &TutorialGroupActivator::SetTutorialGroupOff);
}

// The subscription check lets the group be opened more than once without one press calling
// Buttonclicked twice. Null entries are skipped.
void TutorialGroupActivator::ListenTo(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons) {
        if (button && !button->onClick.IsSubscribed(this, &TutorialGroupActivator::Buttonclicked)) {
            button->onClick.Subscribe(this, &TutorialGroupActivator::Buttonclicked);
        }
    }
}

// Takes the first active, usable button in list order and copies only its x: a pointer at (120,
// 40, 0) and a button at x 300 give (300, 40, 0). With no usable button the pointer stays put.
void TutorialGroupActivator::PointAtUsableButton() {
    if (tutorialType != TutorialType::PowerUpTutorial) return;
    for (const Ref<Button>& button : releventButtons) {
        if (!button || !button->Node()->IsActive() || !button->IsUsable()) continue;
        const Vec3 at = powerUpGroup->Position();
        powerUpGroup->SetPosition({button->Node()->Position().x, at.y, at.z});
        return;
    }
}

void TutorialGroupActivator::PunchScale() {
    if (!Node()->IsActive()) return;
    // Aimed again at each pulse, since another button may have become the first usable one.
    PointAtUsableButton();
    const Vec3 scale = powerUpGroup->LocalScale();
    // The punch is a fraction of the current scale: 0.2 of a scale of 1.5 is 0.3. Keep
    // punchDuration below PunchDelay, or a pulse would take a scale still in motion as its base.
    Tween::Punch(ScaleOf(powerUpGroup), scale * punchScale, punchDuration, PunchVibrato, PunchElasticity)
        .OnPhysicsSteps()
        .TiedTo(this);
}

void TutorialGroupActivator::SetTutorialGroupOff() {
    if (!Node()->IsActive()) return;
    powerUpGroup->SetActive(false);
    if (tutorialType == TutorialType::PowerUpTutorial) {
        ButtonManager::Instance()->StopShineButtons(ButtonManager::ShineSource::JustShine);
    }
    // Drops the pulses and the pending close, and also the first opening if it has not come yet. A
    // waiting routine is not stopped here.
    CancelAllCalls();
}

void TutorialGroupActivator::Buttonclicked() {
    Managers::StatisticsManager::Instance()->SetInteger(UsedKey(), 1);
    for (const Ref<Button>& button : releventButtons) {
        if (button) button->onClick.Unsubscribe(this);
    }
    SetTutorialGroupOff();
}
