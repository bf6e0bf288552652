/*
 * Keeps one stop of the campaign path selected and moves that selection by drags, swipes, buttons
 * and a move scheduled at the start. OnStart collects the stops in path order before anything
 * indexes them. Changes of selection go through PanCameraToZone, which updates icons, camera,
 * progress manager and panels together. A drag tracks a distance along the path, which FollowPath
 * turns into a position and the nearest stop. The shared _lastIndex is -1 until the first
 * selection.
 */
#include "game/ui/map/mission_selector.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/core/states/menu_state.h"
#include "game/progression/levels/level_icon.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loadout/weapon_side_panel.h"
#include "game/ui/map/battle_button.h"

namespace UI::MainScreen::MainUI {
namespace {

constexpr float AutoMoveDelay = 1;
constexpr float minDistanceForSwipe = 20;
/// A drag of this many pixels travels `panSensitivity` along the path.
constexpr float PixelsPerPanUnit = 100;

Game::Levels::LevelProgressManager& Progress() { return *Game::Levels::LevelProgressManager::Instance(); }
bool IsInMenuState() { return Managers::GameManager::Instance()->IsInState<States::MenuState>(); }

int32_t TargetOf(AutoMoveMethod method, int32_t from) {
    switch (method) {
        case AutoMoveMethod::NextUncompleted: return Progress().NextUnCompletedLevelIndex(from);
        case AutoMoveMethod::FirstUncompleted: return Progress().IndexOfLevelLeftOff();
        case AutoMoveMethod::PreviousUncompleted: return Progress().PreviousUnCompletedLevel(from);
        case AutoMoveMethod::NextBoss: return Progress().NextBossLevelIndex(from);
        default: return from;
    }
}

}  // namespace

DEFINE_TYPE(MissionSelector) {
    type.StartOrder(-100);
    FIELD(starCountText).Required();
    FIELD(progressionIndicator).Required();
    FIELD(prevButton).Required();
    FIELD(nextButton).Required();
    FIELD(panFollowObject).Required();
    FIELD(panSensitivity);
    FIELD(bossUnlocked).Required();
    FIELD(zoneClear).Required();
    FIELD(starImage).Required();
    FIELD(bossText).Required();
    FIELD(canvasesToIgnore);
    FIELD(_lastIndex).RunTime();
    OPERATION(PanCameraToZone);
    OPERATION(MoveToBoss);
    OPERATION(CancelAutoProceedToNextBanner);
    OPERATION(OpenSelectedMission);
}

void MissionSelector::OnStart() {
    // The map may be hidden by the time that somebody first asks for it.
    SetInstance(this);
    prevButton->onClick.Subscribe(this, &MissionSelector::Previous);
    nextButton->onClick.Subscribe(this, &MissionSelector::Next);
    CollectZones();
    // Drag adds this offset to points on the path, which keeps the panned object's displacement
    // from the first stop, depth included.
    _startCamOffset = panFollowObject->Position() - _availableZones.at(0).zoneLocation->Position();
    starCountText->text = fmt::format("x {}", Progress().TotalStars());
    PanCameraToZone(InitialIndex());
    if (RunTimeDataManager::RTDInstance().moveMethod != AutoMoveMethod::Stay) {
        CallAfter(AutoMoveDelay, &MissionSelector::ExecuteMoveMethod);
    }
}

int32_t MissionSelector::InitialIndex() {
    const int32_t lastPlayed = RunTimeDataManager::RTDInstance().lastLevelPlayedIndex;
    return lastPlayed != -1 ? lastPlayed : Progress().IndexOfLevelLeftOff();
}

// Sums the straight gaps between neighbours, so distances never fall along the list: gaps of 300
// and 400 give 0, 300 and 700. PanCameraToZone uses a mission index as a position in this list, so
// the indexes must run from 0 without gaps or repeats.
void MissionSelector::CollectZones() {
    auto icons = Scenes::FindAll<LevelIcon>();
    std::stable_sort(icons.begin(), icons.end(), [](auto a, auto b) { return a->MissionIndex < b->MissionIndex; });
    float distance = 0;
    for (const Ref<LevelIcon>& icon : icons) {
        if (!_availableZones.empty()) {
            distance += Distance(_availableZones.back().zoneLocation->Position(), icon->Node()->Position());
        }
        _availableZones.push_back({icon->MissionIndex, icon->Node(), icon, distance});
    }
}

int32_t MissionSelector::SelectedMissionId() const { return LevelIcon::IndexToId(SelectedMissionIndex()); }

void MissionSelector::PanCameraToZone(int32_t zoneIndex) {
    // FollowPath calls this on each dragged move; returning here keeps the panels from restarting
    // while the stop is unchanged.
    if (zoneIndex == _lastIndex) return;
    const MissionItem& zone = _availableZones.at(static_cast<size_t>(zoneIndex));
    if (_lastIndex >= 0) CurrentZone().levelIcon->SetSelected(false);
    zone.levelIcon->SetSelected(true);
    // Set before the calls below, since ShowLevelInfo and CalculateProgression work from
    // _lastIndex.
    _lastIndex = zoneIndex;
    _distanceFromStart = zone.distance;
    CameraManager::Instance()->FollowObject(zone.zoneLocation);
    Progress().SetCurrentZoneID(zoneIndex);

    WeaponSidePanel::Instance()->GetWeaponImageByLevelIndex(zoneIndex);
    ShowLevelInfo();
    BattleButton::Instance()->UpdateButton();
    progressionIndicator->text = CalculateProgression();
}

void MissionSelector::SelectMissionAndMoveTo(Direction dir) {
    const int32_t count = AvailableLevelCount();
    // Going back adds count - 1 so that the sum stays non-negative before the modulo: with 30
    // stops, Previous from 0 gives 29 % 30 = 29, and Next from 29 gives 30 % 30 = 0.
    PanCameraToZone((_lastIndex + (dir == Direction::Next ? 1 : count - 1)) % count);
}

void MissionSelector::Step(Direction dir) {
    // Drops the move scheduled by OnStart, which would otherwise pull the selection away from the
    // player's choice.
    CancelAutoProceedToNextBanner();
    SelectMissionAndMoveTo(dir);
}

void MissionSelector::MoveToBoss() {
    PanCameraToZone(Progress().NextBossLevel()->LevelIndex());
    // Hidden last, because PanCameraToZone may show it again through CalculateProgression.
    bossUnlocked->SetActive(false);
}

void MissionSelector::OnSwipeHappened(const SwipeData& sd) {
    const bool forward = sd.Direction == SwipeDirection::Up || sd.Direction == SwipeDirection::Right;
    if (IsInMenuState()) Step(forward ? Direction::Next : Direction::Previous);
}

void MissionSelector::OpenSelectedMission() { UIManager::Instance()->OnMissionButton(SelectedMissionId()); }

void MissionSelector::ExecuteMoveMethod() {
    // Taking the method resets it to Stay, so the next start of the map does not repeat the move.
    const AutoMoveMethod method = std::exchange(RunTimeDataManager::RTDInstance().moveMethod, AutoMoveMethod::Stay);
    PanCameraToZone(TargetOf(method, _lastIndex));
}

void MissionSelector::CheckTouches() {
    if (!Enabled || Input::Touches().empty() || !IsInMenuState()) {
        IsSwiping = IsTouching = false;
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        // Judged only when the finger lands: a touch that this test rejects cannot drag the map
        // later, wherever it slides.
        IsTouching = !Utilities::Extensions::IsPointerOverUIObject(canvasesToIgnore, touch.position);
        _firstFingerDownPosition = touch.position;
    }
    if (IsTouching && touch.phase == TouchPhase::Moved) Drag(touch.position);
    if (touch.phase == TouchPhase::Ended) IsSwiping = IsTouching = false;
    // Recorded even below the swipe threshold, so a drag continues from the last finger position
    // and does not jump by the first 20 pixels.
    _fingerDownPosition = touch.position;
}

void MissionSelector::Drag(Vec2 finger) {
    IsSwiping |= Distance(_firstFingerDownPosition, finger) > minDistanceForSwipe;
    if (!IsSwiping) return;
    const Vec2 move = finger - _fingerDownPosition;
    // With panSensitivity 1, a move of (-30, -20) gives 50 / 100 = 0.5 forward along the path,
    // while (30, -30) cancels out to 0.
    const float travel = -panSensitivity * (move.x + move.y) / PixelsPerPanUnit;
    _distanceFromStart = Clamp(_distanceFromStart + travel, 0.0f, _availableZones.back().distance);
    panFollowObject->SetPosition(FollowPath(_distanceFromStart) + _startCamOffset);
}

Vec3 MissionSelector::FollowPath(float distance) {
    for (size_t next = 1; next < _availableZones.size(); ++next) {
        const MissionItem &from = _availableZones[next - 1], &to = _availableZones[next];
        if (distance > to.distance) continue;
        // With stops at 0, 300 and 700, a distance of 450 lies in the second segment: the share is
        // 150 / 400 = 0.375, which selects the earlier stop. From 0.5 on, the later one is
        // selected.
        const float share = InverseLerp(from.distance, to.distance, distance);
        PanCameraToZone(share < 0.5f ? from.missionIndex : to.missionIndex);
        return Lerp(from.zoneLocation->Position(), to.zoneLocation->Position(), share);
    }
    return _availableZones.back().zoneLocation->Position();
}

}  // namespace UI::MainScreen::MainUI
