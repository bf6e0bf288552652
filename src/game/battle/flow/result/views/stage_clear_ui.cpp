/*
 * Presents the result of a won battle, with stars that appear one by one and an XP bar that grows
 * to its new value. ShowRank writes the figures and puts the bar where it stood before the gain,
 * and UpdateCurrentXp then animates it, so they must run in that order. The stars run in a routine
 * of their own, started by UpdateStars.
 */
#include "game/battle/flow/result/views/stage_clear_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/result/views/accuracy_meter.h"
#include "game/progression/ranks/ranked.h"
#include "game/progression/ranks/xp_manager.h"

namespace UI::InGame {
namespace {

using LevelStatus = Game::Levels::LevelSaveData::LevelStatus;

constexpr float FirstStarSeconds = 2;
constexpr float SecondsBetweenStars = 0.25f;
constexpr float XpBarSeconds = 1;

}  // namespace

DEFINE_TYPE(StageClearUI) {
    FIELD(CurrentXp).Required();
    FIELD(GainedXp).Required();
    FIELD(TotalKill);
    FIELD(TotalDuration);
    FIELD(Level).Required();
    FIELD(XpSlider).Required();
    FIELD(RankImage).Required();
    FIELD(accuracyMeter).Required();
    FIELD(accuracyText).Required();
    FIELD(StageClearSubPanel).Required();
    FIELD(StarsPanel).Required();
    FIELD(audioSource).Required();
    FIELD(soundEffect);
    FIELD(soundEffectDown);
    OPERATION(ShowSummary);
    OPERATION(UpdateGainedXp);
    OPERATION(PlaySound);
}

void StageClearUI::CloseAllStar() {
    for (const Ref<SceneNode> star : StarsPanel->Children()) star->SetActive(false);
}

void StageClearUI::UpdateStars(LevelStatus status) {
    CloseAllStar();
    // Event levels and locked ones keep the stars that were just hidden.
    if (BattleScene::IsEventLevel() || status == LevelStatus::Locked) return;
    // The count is the distance of the status from NotPlayed, so the order of the enumerators
    // matters; NotPlayed itself gives no stars.
    StartRoutine(ShowStars(static_cast<int32_t>(status) - static_cast<int32_t>(LevelStatus::NotPlayed)));
}

// Three stars appear at 2, 2.25 and 2.5 seconds. The count must not exceed the number of children
// of StarsPanel.
Routine StageClearUI::ShowStars(int32_t count) {
    // ShowRank writes the same text without the plus sign, so whichever runs later decides what is
    // seen.
    GainedXp->SetText(fmt::format("+{}", Managers::XpManager::Instance()->TotalXp));
    co_await Seconds(FirstStarSeconds);
    for (int32_t star = 0; star < count; ++star) {
        StarsPanel->Child(star)->SetActive(true);
        co_await Seconds(SecondsBetweenStars);
    }
}

void StageClearUI::ShowRank(const Ranked& rank, int32_t gainedXp) {
    Level->SetText(std::to_string(rank._levelNo));
    GainedXp->SetText(std::to_string(gainedXp));
    CurrentXp->SetText(fmt::format("Xp  {} / {}", rank._currentXp, rank._maxXp));
    // Cast to float because integer division would drop the fraction. With 300 of 400 XP after a
    // gain of 100, the bar starts at 0.5 and UpdateCurrentXp later moves it to 0.75.
    XpSlider->SetValue(static_cast<float>(rank._currentXp - gainedXp) / static_cast<float>(rank._maxXp));
}

void StageClearUI::ShowAccuracy(float percent) {
    accuracyText->SetText(std::to_string(ToInt(percent)));
    // The text takes a percentage and the meter a fraction: 87 becomes 0.87.
    accuracyMeter->UpdateMeter(percent / 100);
}

void StageClearUI::UpdateCurrentXp(float currentXp, float maxXp) {
    audioSource->PlayOneShot(soundEffectDown);
    Log::Info("Current XP {} of {}", currentXp, maxXp);
    Tween::To(ValueOf(XpSlider), currentXp / maxXp, XpBarSeconds);
}

void StageClearUI::UpdateGainedXp() { audioSource->PlayOneShot(soundEffectDown); }

void StageClearUI::PlaySound() { audioSource->PlayOneShot(soundEffect); }

void StageClearUI::OpenLevelUp() { Get<Animator>()->SetBool("LevelUp", true); }

void StageClearUI::CloseLevelUp() { Get<Animator>()->SetBool("LevelUpClose", true); }

void StageClearUI::ShowSummary(bool shown) {
    StarsPanel->SetActive(shown);
    StageClearSubPanel->SetActive(shown);
}

}  // namespace UI::InGame
