#pragma once

#include "game/core/singleton.h"

class Graphic;
class Image;
class Text;

namespace UI::MainScreen::MainUI {

/// The card that floats beside the selected level: its briefing or its lock, and below either the scores.
class LevelInfoPanel : public Singleton<LevelInfoPanel> {
    DECLARE_TYPE(LevelInfoPanel, Singleton<LevelInfoPanel>);

public:
    void ShowInfoPanel(Ref<SceneNode> followTarget, const std::string& missionName, const std::string& objectiveName,
                       const std::string& sceneName, bool isBossLevel);
    void ShowLockPanel(Ref<SceneNode> followTarget, int32_t currentStars, int32_t totalStars,
                       const std::string& sceneName, bool isBoss);
    void ShowScorePanel(Ref<SceneNode> followTarget, int32_t starCount, const std::string& playerBestScore,
                        const std::string& worldTopScore);
    void HideInfoPanel() { HideFace(InfoFace()); }
    void HideLockPanel() { HideFace(LockedFace()); }
    void HideScorePanel();
    void HideShownFaces();

private:
    using Graphics = std::vector<Ref<Graphic>>;
    /// The briefing or the lock: its node, and what fades in only part of the way, the background first.
    struct Face {
        Ref<SceneNode> node;
        Graphics veiled;
    };

    void OnLateFrame() override { Follow(); }
    void Follow();
    Face InfoFace() const;
    Face LockedFace() const;
    void ShowFace(const Face& face, Ref<SceneNode> followTarget, const std::string& sceneName, bool isBoss);
    void HideFace(const Face& face);
    void UpdateLevelImage(const std::string& sceneName, bool isBoss);
    Routine ChangeLevelImages(std::string sceneName);

    float offset = 0;
    Ref<SceneNode> infoPanel, lockedPanel, scorePanel, levelImage, bossText;
    Ref<Image> rawLevelImage, infoBackgroundImage, lockedBackgroundImage;
    Ref<Text> missionNameText, objectiveText, starCountText, lockedDescriptionText;
    Ref<Text> playerBestScoreText, worldTopScoreText;
    Graphics imagesToFadeFull, scoreImagesToFade, scoreTextsToFade;
    std::vector<Ref<Image>> starsImages;

    Ref<SceneNode> curFollowTarget;
    RoutineHandle thumbnailCycle;
};

}  // namespace UI::MainScreen::MainUI
