/*
 * Drives a floating panel with two alternative faces, briefing and lock, and a score panel that is
 * shown and hidden on its own. Both faces run through ShowFace and HideFace, which work on
 * whichever Face they are handed, while Follow keeps the panel at the screen position of its
 * target. Nodes are switched on before a fade-in but off only when a fade-out ends, so a show
 * first finishes the fades of its own part. For a boss level a routine also cycles through extra
 * thumbnails.
 */
#include "game/ui/map/level_info_panel.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/camera/camera_manager.h"

namespace UI::MainScreen::MainUI {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float VeiledAlpha = 0.6f;
constexpr float SecondsPerThumbnail = 0.85f;
constexpr int32_t BossThumbnailCount = 5;

/// Gives the last of the fades.
Tween Fade(const std::vector<Ref<Graphic>>& graphics, float alpha) {
    Tween last;
    // The tweens start together and last equally long, so the last can stand for the whole group.
    // An empty list gives a default Tween.
    for (const Ref<Graphic>& graphic : graphics) last = Tween::To(AlphaOf(graphic), alpha, FadeSeconds);
    return last;
}

void FinishFades(std::initializer_list<std::vector<Ref<Graphic>>> lists) {
    for (const auto& graphics : lists) {
        // A completed fade has no end left to come, so an earlier hide cannot switch off nodes
        // that the caller is about to switch on.
        for (const Ref<Graphic>& graphic : graphics) Tween::CompleteAll(graphic);
    }
}

std::shared_ptr<Picture> Thumbnail(const std::string& name) {
    return Assets::Load<Picture>("Level Thumbnails/" + name);
}

}  // namespace

DEFINE_TYPE(LevelInfoPanel) {
    FIELD(offset);
    FIELD(infoPanel).Required();
    FIELD(lockedPanel).Required();
    FIELD(scorePanel).Required();
    FIELD(levelImage).Required();
    FIELD(bossText).Required();
    FIELD(rawLevelImage).Required();
    FIELD(infoBackgroundImage).Required();
    FIELD(lockedBackgroundImage).Required();
    FIELD(missionNameText).Required();
    FIELD(objectiveText).Required();
    FIELD(starCountText).Required();
    FIELD(lockedDescriptionText).Required();
    FIELD(playerBestScoreText).Required();
    FIELD(worldTopScoreText).Required();
    FIELD(imagesToFadeFull);
    FIELD(scoreImagesToFade).Required();
    FIELD(scoreTextsToFade);
    FIELD(starsImages);
}

void LevelInfoPanel::Follow() {
    // There is no target before the first show or once a face has finished hiding; the panel then
    // stays where it is.
    if (!curFollowTarget) return;
    const Vec3 pixel = CameraManager::Instance()->MainCamera()->WorldToScreen(curFollowTarget->Position());
    // The offset is added after the projection, so it counts in screen units whatever the distance
    // to the target: an x of 300 with an offset of 40 gives 340.
    Node()->SetPosition({pixel.x + offset, pixel.y, 0});
}

LevelInfoPanel::Face LevelInfoPanel::InfoFace() const {
    return {infoPanel, {infoBackgroundImage, missionNameText, objectiveText}};
}

LevelInfoPanel::Face LevelInfoPanel::LockedFace() const {
    return {lockedPanel, {lockedBackgroundImage, starCountText, lockedDescriptionText}};
}

void LevelInfoPanel::ShowInfoPanel(Ref<SceneNode> followTarget, const std::string& missionName,
                                   const std::string& objectiveName, const std::string& sceneName, bool isBossLevel) {
    missionNameText->text = missionName;
    objectiveText->text = objectiveName;
    ShowFace(InfoFace(), followTarget, sceneName, isBossLevel);
}

void LevelInfoPanel::ShowLockPanel(Ref<SceneNode> followTarget, int32_t currentStars, int32_t totalStars,
                                   const std::string& sceneName, bool isBoss) {
    starCountText->text = fmt::format("{0} / {1}", currentStars, totalStars);
    ShowFace(LockedFace(), followTarget, sceneName, isBoss);
}

void LevelInfoPanel::ShowFace(const Face& face, Ref<SceneNode> followTarget, const std::string& sceneName,
                              bool isBoss) {
    // The end of either face's fade-out hides the whole panel, so neither may still be running.
    FinishFades({InfoFace().veiled, LockedFace().veiled, imagesToFadeFull});
    curFollowTarget = followTarget;
    Node()->SetActive(true);
    Follow();
    infoPanel->SetActive(face.node == infoPanel);
    lockedPanel->SetActive(face.node == lockedPanel);
    levelImage->SetActive(true);
    bossText->SetActive(isBoss);
    // Only the background restarts from zero; the texts fade on from the alpha they have. This
    // relies on InfoFace and LockedFace listing the background first.
    face.veiled.front()->SetAlpha(0);
    Fade(face.veiled, VeiledAlpha);
    Fade(imagesToFadeFull, 1);
    UpdateLevelImage(sceneName, isBoss);
}

void LevelInfoPanel::HideFace(const Face& face) {
    Fade(imagesToFadeFull, 0);
    // The face is a temporary of HideInfoPanel or HideLockPanel and is gone when the fade ends, so
    // the callback keeps its own copy of the node.
    Fade(face.veiled, 0).TiedTo(this).OnComplete([this, hidden = face.node] {
        for (const Ref<SceneNode>& node : {hidden, levelImage, Node()}) node->SetActive(false);
        curFollowTarget = nullptr;
    });
}

void LevelInfoPanel::ShowScorePanel(Ref<SceneNode> followTarget, int32_t starCount, const std::string& playerBestScore,
                                    const std::string& worldTopScore) {
    FinishFades({scoreTextsToFade, scoreImagesToFade});
    curFollowTarget = followTarget;
    playerBestScoreText->text = playerBestScore;
    worldTopScoreText->text = worldTopScore;
    Node()->SetActive(true);
    scorePanel->SetActive(true);
    // A starCount of 2 enables the images at 0 and 1 and disables the rest. A count beyond the
    // list simply enables them all.
    for (int32_t index = 0; index < Count(starsImages); ++index) starsImages[index]->SetEnabled(index < starCount);
    Fade(scoreTextsToFade, 1);
    Fade(scoreImagesToFade, 1);
}

void LevelInfoPanel::HideScorePanel() {
    Fade(scoreTextsToFade, 0);
    Fade(scoreImagesToFade, 0).TiedTo(this).OnComplete([this] { scorePanel->SetActive(false); });
}

void LevelInfoPanel::HideShownFaces() {
    // A part that is still fading out counts as shown, since its node is switched off only at the
    // end, and its fade-out is then started again.
    if (scorePanel->IsActiveSelf()) HideScorePanel();
    if (infoPanel->IsActiveSelf()) HideInfoPanel();
    if (lockedPanel->IsActiveSelf()) HideLockPanel();
}

void LevelInfoPanel::UpdateLevelImage(const std::string& sceneName, bool isBoss) {
    rawLevelImage->picture = Thumbnail(sceneName);
    // Stopped for ordinary levels too, or the cycle of the boss shown before would keep replacing
    // the new picture.
    thumbnailCycle.Stop();
    if (isBoss && Node()->IsActive()) thumbnailCycle = StartRoutine(ChangeLevelImages(sceneName));
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine LevelInfoPanel::ChangeLevelImages(std::string sceneName) {
    for (int32_t slot = 0;; slot = (slot + 1) % BossThumbnailCount) {
        co_await Seconds(SecondsPerThumbnail);
        // The slots run from 0 to 4 and wrap around. A thumbnail that cannot be loaded leaves the
        // previous picture up for another 0.85 seconds.
        if (const auto picture = Thumbnail(fmt::format("{}_{}", sceneName, slot))) rawLevelImage->picture = picture;
    }
}

}  // namespace UI::MainScreen::MainUI
