#pragma once

#include "engine/scene/component.h"
#include "game/progression/levels/level.h"

class AccuracyMeter;
class AudioSource;
class Image;
class Slider;
class SoundClip;
class Text;
struct Ranked;

namespace UI::InGame {

/// The view of a won battle: its stars, its accuracy, and the XP that it adds to the rank.
class StageClearUI : public Component {
    DECLARE_TYPE(StageClearUI, Component);

public:
    void UpdateStars(Game::Levels::LevelSaveData::LevelStatus status);
    void CloseAllStar();
    /// `rank` already holds the gain; the bar starts from before it.
    void ShowRank(const Ranked& rank, int32_t gainedXp);
    void ShowAccuracy(float percent);
    void UpdateCurrentXp(float currentXp, float maxXp);
    void UpdateGainedXp();
    void OpenLevelUp();
    void CloseLevelUp();
    /// Shows or hides the stars and the figures together.
    void ShowSummary(bool shown);
    void PlaySound();

    Ref<Text> TotalKill, TotalDuration;
    Ref<Image> RankImage;

private:
    Routine ShowStars(int32_t count);

    Ref<Text> CurrentXp, GainedXp, Level, accuracyText;
    Ref<Slider> XpSlider;
    Ref<AccuracyMeter> accuracyMeter;
    Ref<SceneNode> StageClearSubPanel;
    /// Its children are the stars, in order.
    Ref<SceneNode> StarsPanel;
    Ref<AudioSource> audioSource;
    std::shared_ptr<SoundClip> soundEffect, soundEffectDown;
};

}  // namespace UI::InGame
