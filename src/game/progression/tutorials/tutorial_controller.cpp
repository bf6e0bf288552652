#include "game/progression/tutorials/tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/phase.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/core/save/save_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/highlighting/ui_highlighter.h"

namespace {

constexpr float HintTimeScale = 0.05f;
constexpr float TriggerSeconds = 0.3f;
/// How far the player must turn the gun for the hint on moving it to be needless.
constexpr float LookedAroundCosine = 0.985f;
/// How far the pointer must go, in inches, for a hint that asks the player to move the mouse.
constexpr float MovedMouseInches = 0.2f;

bool WasPressed(std::string_view name) {
    if (name == "LeftMouse") return Input::WasPressed(MouseButton::Left);
    if (name == "RightMouse") return Input::WasPressed(MouseButton::Right);
    const std::optional<Key> key = KeyNamed(name);
    return key && Input::WasPressed(*key);
}

}  // namespace

DEFINE_TYPE(TutorialController::TutorialCommand) {
    FIELD(cutoutEnabled);
    FIELD(cutoutCenter);
    FIELD(cutoutScale);
    FIELD(enableObjects);
    FIELD(highlightObjects);
    FIELD(executeEvent);
    FIELD(time);
    FIELD(skip);
    FIELD(keys);
}

TutorialController::TutorialCommand TutorialController::TutorialCommand::Skip(bool isSkip) const {
    TutorialCommand copy = *this;
    copy.skip = isSkip;
    return copy;
}

// Before the interface and the buttons that name a key, and before the gun, read the frame's presses.
ON_PHASE(Pointer, -1) {
    if (const auto tutorial = TutorialController::Instance(); tutorial && tutorial->IsRunning()) tutorial->TakeAnswer();
}

DEFINE_TYPE(TutorialController) {
    FIELD(doTutorial);
    FIELD(helpTime);
    FIELD(moveAround);
    FIELD(haventShoot);
    FIELD(haventZoomed);
    FIELD(haventReloaded);
    FIELD(clickPowerUp);
    FIELD(blackUnderlay);
    FIELD(CountingPaused).RunTime();
    FIELD(counter).RunTime();
    FIELD(curTutComIndex).RunTime();
    OPERATION(PauseTime);
    OPERATION(ContinueTime);
    OPERATION(LockWeapon);
    OPERATION(UnlockWeapon);
    OPERATION(Shoot);
    OPERATION(StopShoot);
    OPERATION(Zoom);
    OPERATION(Reload);
    OPERATION(OpenHelp);
    OPERATION(DisableTutorials);
    OPERATION(RevertLastTutCom);
    OPERATION(SetTimeRemainingToNextTutCom);
    OPERATION(SetMBridgeCompleted);
}

void TutorialController::OnCreate() {
    BecomeInstance();
    if (!doTutorial) Destroy();
}

void TutorialController::OnStart() {
    pc = Player::PlayerController::Instance();
    TutComs = {moveAround, haventShoot, haventZoomed, haventReloaded, clickPowerUp};
    Managers::LevelManager::BattleOver->Subscribe(this, &TutorialController::EndWithTheBattle);
}

void TutorialController::EndWithTheBattle() {
    DisableTutorials();
    // Its battle is over, so what it asks is not done; the ending sets its own time scale after this.
    if (isHintShown) EndHint(false);
}

void TutorialController::TakeAnswer() {
    if (!isHintShown || curTutComIndex < 1 || Time::Scale() <= 0) return;
    // The press is the battle's own, so what would take it with no hint up takes it: a held button zooms or fires
    // until it is let go, a power-up's key uses that power-up. A tap's action in its place would zoom as a toggle, or
    // fire for a moment only.
    if (IsAnswered(TutComs.at(static_cast<size_t>(curTutComIndex - 1)))) EndHint(false);
}

void TutorialController::OnFrame() {
    if (curTutComIndex >= HintCount) return;
    NoteWhatThePlayerDid();
    if (!CountingPaused) counter += Time::Delta();
    const TutorialCommand hint = TutComs.at(static_cast<size_t>(curTutComIndex));
    if (counter <= hint.time) return;
    // The index moves on first, so that a hint's tap knows which hint it closes.
    ++curTutComIndex;
    counter = 0;
    ExecuteTutCom(hint);
}

void TutorialController::NoteWhatThePlayerDid() {
    if (!pc || isHintShown) return;
    // Where the gun points: the camera's look direction is only written when the gun zooms or reloads.
    const Ref<SceneNode> gun = pc->ActiveWeaponTransform();
    if (!gun) return;
    const Vec3 look = gun->Forward();
    if (startLook == Vec3()) startLook = look;
    if (Dot(look, startLook) < LookedAroundCosine) SetMoveAround(true);
    if (pc->IsTriggerBeingPulled) SetDidShoot(true);
    if (pc->Magnification() > 1) SetDidZoom(true);
    if (const auto weapon = pc->CurrentWeaponComponent(); weapon && weapon->IsReloading()) SetDidReload(true);
}

bool TutorialController::IsAnswered(const TutorialCommand& hint) {
    mouseTravel += Input::MouseMovement().Length();
    return std::any_of(hint.keys.begin(), hint.keys.end(), [this](const std::string& name) {
        return name == "Mouse" ? mouseTravel > MovedMouseInches * Screen::Dpi() : WasPressed(name);
    });
}

const TutorialController::TutorialCommand& TutorialController::HintAt(int32_t index) const {
    if (index < Count(TutComs)) return TutComs.at(static_cast<size_t>(index));
    const TutorialCommand* const editorHints[] = {&moveAround, &haventShoot, &haventZoomed, &haventReloaded,
                                                  &clickPowerUp};
    return *editorHints[index];
}

void TutorialController::SetSkip(int32_t index, bool value) {
    if (index < Count(TutComs)) {
        TutComs.at(static_cast<size_t>(index)) = TutComs.at(static_cast<size_t>(index)).Skip(value);
        return;
    }
    TutorialCommand* const editorHints[] = {&moveAround, &haventShoot, &haventZoomed, &haventReloaded, &clickPowerUp};
    editorHints[index]->skip = value;
}

void TutorialController::ExecuteTutCom(TutorialCommand tutCom) {
    if (!doTutorial) return;
    tutCom.executeEvent.Raise();
    if (tutCom.skip) return;
    isHintShown = true;
    mouseTravel = 0;
    PauseTime();
    for (const Ref<SceneNode>& object : tutCom.enableObjects) object->SetActive(true);
    const auto highlighter = UIHighlighter::Instance();
    if (tutCom.cutoutEnabled && tutCom.cutoutCenter) {
        const Vec3 center = tutCom.cutoutCenter->Position();
        highlighter->MaskCutOut(tutCom.cutoutScale, {center.x, center.y}, {0, 0});
    }
    highlighter->HighlightObject(
        tutCom.highlightObjects, true, [this] { RevertLastTutCom(); }, 0);
}

void TutorialController::RevertLastTutCom() { EndHint(true); }

void TutorialController::EndHint(bool tapped) {
    isHintShown = false;
    ContinueTime();
    if (tapped) {
        switch (curTutComIndex) {
            case ShootHint + 1: Shoot(); break;
            case ZoomHint + 1: Zoom(); break;
            case ReloadHint + 1: Reload(); break;
            default: break;
        }
    }
    UIHighlighter::Instance()->CloseHighlights();
    if (curTutComIndex < 1) return;
    for (const Ref<SceneNode>& object : TutComs.at(static_cast<size_t>(curTutComIndex - 1)).enableObjects) {
        object->SetActive(false);
    }
}

void TutorialController::UsedPowerup() {
    // Only the power-up hint's own tap resumes the world: later presses leave the time scale to the power-ups.
    if (doTutorial && curTutComIndex == HintCount && isHintShown) RevertLastTutCom();
}

void TutorialController::PauseTime() {
    LockWeapon();
    UI::CombatPanel::SetBattleTimeScale(HintTimeScale);
    CountingPaused = true;
}

void TutorialController::ContinueTime() {
    UnlockWeapon();
    UI::CombatPanel::SetBattleTimeScale(1);
    CountingPaused = false;
}

void TutorialController::LockWeapon() {
    if (pc) pc->SetCanUseWeapon(false);
}

void TutorialController::UnlockWeapon() {
    if (pc) pc->SetCanUseWeapon(true);
}

void TutorialController::Shoot() {
    if (!pc) return;
    pc->PullTrig();
    CallAfter(TriggerSeconds, &TutorialController::StopShoot);
}

void TutorialController::StopShoot() {
    if (pc) pc->ReleaseTrig();
}

void TutorialController::Zoom() {
    if (pc) pc->ToggleZoom();
}

void TutorialController::Reload() {
    if (pc) pc->Reload();
}
void TutorialController::OpenHelp() { UI::CombatPanel::Instance()->ShowHelpUi(); }
void TutorialController::DisableTutorials() { doTutorial = false; }

void TutorialController::SetTimeRemainingToNextTutCom(float timeRemaining) {
    // Once every hint was given there is no next one to bring forward.
    if (curTutComIndex >= Count(TutComs)) return;
    counter = TutComs.at(static_cast<size_t>(curTutComIndex)).time - timeRemaining;
}

void TutorialController::SetMBridgeCompleted() {
    doTutorial = false;
    CompleteBridgeTutorial();
}

void TutorialController::CompleteBridgeTutorial() {
    Managers::StatisticsManager::Instance()->SetInteger("SkipTutorial", 1);
    if (const auto tutorial = Instance()) tutorial->doTutorial = false;
    Game::Levels::LevelProgressManager::Instance()->bridgeTutorialCompleted = true;
    Game::Levels::LevelProgressManager::Instance()->SaveLevelState();
    // Stopped dead on the result screen, the player would otherwise be sent to the bridge again.
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
    Log::Info("MBrdigeCompleted");
    Managers::EventManager::Instance()->InvokeCompletedBridgeTutorial();
    Managers::EventManager::Instance()->InvokeTutorialBeginEvent();
}
