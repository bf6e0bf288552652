/*
 * Shows the panel that fits the level's goal and flashes the enemy count when it changes. OnStart
 * picks the panel once; after that, SetKillCountText is called from outside with each new number.
 */
#include "game/battle/flow/goals/goal_display.h"

#include "engine/animation/tween.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/progression/levels/level.h"

namespace UI {
namespace {

constexpr float FlashSeconds = 0.2f;

}  // namespace

DEFINE_TYPE(GoalDisplay) {
    type.StartOrder(-100);
    FIELD(killEnemiesPanel).Required();
    FIELD(passLimitPanel).Required();
    FIELD(survivePanel).Required();
    FIELD(bossPanel).Required();
    FIELD(timedBossPanel).Required();
    FIELD(eventPanel).Required();
    FIELD(SurvivalTimeText).Required();
    FIELD(PassLimitText).Required();
    FIELD(KillEnemiesToPass).Required();
    FIELD(BossSurvivalTimeText).Required();
    FIELD(_bossNameText).Required();
    FIELD(bossName);
    FIELD(ShieldImage);
    FIELD(specialSprites);
    FIELD(_originalColor);
    FIELD(_tickColor);
}

void GoalDisplay::OnCreate() {
    // A search finds only active nodes, and a cutscene may hide the HUD before the first number is written.
    Instance();
}

void GoalDisplay::OnStart() {
    // An event level shows its own panel alone and needs neither the boss name nor the vehicle's
    // picture.
    if (BattleScene::IsEventLevel()) return eventPanel->SetActive(true);
    _bossNameText->SetText("ENEMY " + bossName);
    PanelOfGoal()->SetActive(true);
    // The vehicle's number is used as an index, so the pictures must be listed in the order of
    // that enum.
    const auto vehicle = static_cast<size_t>(BattleScene::CurrentLevel()->vehicleSupType);
    if (ShieldImage) ShieldImage->picture = specialSprites.at(vehicle);
}

Ref<SceneNode> GoalDisplay::PanelOfGoal() const {
    // The order must follow the numbers of the goal types; one beyond the five throws.
    const std::array panels{killEnemiesPanel, passLimitPanel, survivePanel, bossPanel, timedBossPanel};
    return panels.at(static_cast<size_t>(GoalSystem::GoalManager::Instance()->GoalTypeOfLevel()));
}

void GoalDisplay::SetKillCountText(const std::string& text) {
    // A new number may arrive in mid-flash, so the label starts again from its resting colour.
    KillEnemiesToPass->color = _originalColor;
    Tick(KillEnemiesToPass, text);
}

void GoalDisplay::Tick(Ref<Text> label, const std::string& text) const {
    label->SetText(text);
    // The callback runs after this call has returned, so it holds copies of the label and the
    // colour. The flash takes 0.2 seconds each way.
    Tween::To(ColorOf(label), _tickColor, FlashSeconds).OnComplete([label, rest = _originalColor] {
        Tween::To(ColorOf(label), rest, FlashSeconds);
    });
}

}  // namespace UI
