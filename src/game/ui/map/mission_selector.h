#pragma once

#include "game/core/singleton.h"
#include "game/ui/map/panning/swipe_detector.h"

class Button;
class Canvas;
class LevelIcon;
class Text;

namespace UI::MainScreen::MainUI {

/// One stop on the campaign's path.
struct MissionItem {
    int32_t missionIndex = 0;
    Ref<SceneNode> zoneLocation;
    Ref<LevelIcon> levelIcon;
    /// Along the path, from its first stop.
    float distance = 0;
};

/// The campaign map: it keeps one level selected, and moves the selection by drags, buttons and after a battle.
class MissionSelector : public AutoCleanupSingleton<MissionSelector> {
    DECLARE_TYPE(MissionSelector, AutoCleanupSingleton<MissionSelector>);

public:
    enum class Direction { Previous, Next };

    const MissionItem& CurrentZone() const { return _availableZones.at(static_cast<size_t>(_lastIndex)); }
    int32_t SelectedMissionId() const;
    /// Before the scene has started, the level that the map will open on.
    int32_t SelectedMissionIndex() const { return _lastIndex < 0 ? InitialIndex() : _lastIndex; }
    int32_t AvailableLevelCount() const { return Count(_availableZones); }

    void PanCameraToZone(int32_t zoneIndex);
    /// Wraps at both ends.
    void SelectMissionAndMoveTo(Direction dir);
    void Next() { Step(Direction::Next); }
    void Previous() { Step(Direction::Previous); }
    void MoveToBoss();
    void CancelAutoProceedToNextBanner() { CancelAllCalls(); }
    void OnSwipeHappened(const SwipeData& sd);
    void OpenSelectedMission();

    /// Whether the map can be dragged.
    bool Enabled = true;
    bool IsSwiping = false;
    bool IsTouching = false;

private:
    void OnStart() override;
    void OnFrame() override { CheckTouches(); }
    static int32_t InitialIndex();
    void CollectZones();
    void Step(Direction dir);
    void ExecuteMoveMethod();

    void CheckTouches();
    void Drag(Vec2 finger);
    /// Also selects the stop that is nearest.
    Vec3 FollowPath(float distance);

    void ShowLevelInfo();
    Routine ShowPanelsWhenCameraRests();
    std::string CalculateProgression();

    Ref<Text> starCountText, progressionIndicator;
    Ref<Button> prevButton, nextButton;
    Ref<SceneNode> panFollowObject;
    float panSensitivity = 1;
    Ref<SceneNode> bossUnlocked, zoneClear, starImage, bossText;
    std::vector<Ref<Canvas>> canvasesToIgnore;

    std::vector<MissionItem> _availableZones;
    int32_t _lastIndex = -1;
    Vec3 _startCamOffset;
    float _distanceFromStart = 0;
    Vec2 _fingerDownPosition, _firstFingerDownPosition;
    RoutineHandle _levelInfoRoutine;
};

}  // namespace UI::MainScreen::MainUI
