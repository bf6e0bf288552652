#pragma once

#include "engine/scene/component.h"

namespace Player {
class PlayerController;
}

/// Leads the player through a first battle, hint by hint: each slows the world and waits for a tap on what it shows.
class TutorialController : public Component, public HasInstance<TutorialController> {
    DECLARE_TYPE(TutorialController, Component);

public:
    /// One hint.
    struct TutorialCommand {
        DECLARE_RECORD(TutorialCommand);

        TutorialCommand Skip(bool isSkip) const;

        bool cutoutEnabled = false;
        Ref<SceneNode> cutoutCenter;
        Vec2 cutoutScale{1, 1};
        std::vector<Ref<SceneNode>> enableObjects;
        std::vector<Ref<SceneNode>> highlightObjects;
        Binding<> executeEvent;
        /// Seconds after the hint before it.
        float time = 0;
        /// The player already did what it asks.
        bool skip = false;
        /// What its words tell the player to press, each closing it and then doing in the battle what it always does:
        /// a key, "LeftMouse", "RightMouse", or "Mouse" for a movement of the mouse.
        std::vector<std::string> keys;
    };
    /// The hints in the order that they come.
    enum Hint { MoveAroundHint, ShootHint, ZoomHint, ReloadHint, PowerUpHint, HintCount };

    bool MoveAround() const { return HintAt(MoveAroundHint).skip; }
    void SetMoveAround(bool value) { SetSkip(MoveAroundHint, value); }
    bool DidShoot() const { return HintAt(ShootHint).skip; }
    void SetDidShoot(bool value) { SetSkip(ShootHint, value); }
    bool DidZoom() const { return HintAt(ZoomHint).skip; }
    void SetDidZoom(bool value) { SetSkip(ZoomHint, value); }
    bool DidReload() const { return HintAt(ReloadHint).skip; }
    void SetDidReload(bool value) { SetSkip(ReloadHint, value); }
    bool DidClickPowerup() const { return HintAt(PowerUpHint).skip; }
    void SetDidClickPowerup(bool value) { SetSkip(PowerUpHint, value); }

    void ExecuteTutCom(TutorialCommand tutCom);
    void RevertLastTutCom();
    void UsedPowerup();
    void PauseTime();
    void ContinueTime();
    void LockWeapon();
    void UnlockWeapon();
    void Shoot();
    void StopShoot();
    void Zoom();
    void Reload();
    void OpenHelp();
    void DisableTutorials();
    void SetTimeRemainingToNextTutCom(float timeRemaining);
    void SetMBridgeCompleted();
    /// Closes the hint on screen when the player pressed, in this frame, what it names.
    void TakeAnswer();
    /// What the stage-clear screen of the bridge does, with or without a controller in the scene.
    static void CompleteBridgeTutorial();

    bool doTutorial = true;
    bool CountingPaused = false;
    float counter = 0;
    int32_t curTutComIndex = 0;
    std::vector<TutorialCommand> TutComs;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// A lesson after its battle is over would stand over the ending: none comes, and the one on screen goes.
    void EndWithTheBattle();
    /// Hints that the player made needless by doing their action first.
    void NoteWhatThePlayerDid();
    /// Whether the player pressed, in this frame, what the hint on screen names.
    bool IsAnswered(const TutorialCommand& hint);
    /// Resumes the battle and puts the hint away; a tap on what it shows also does that control's action.
    void EndHint(bool tapped);
    const TutorialCommand& HintAt(int32_t index) const;
    void SetSkip(int32_t index, bool value);

    float helpTime = 0;
    TutorialCommand moveAround, haventShoot, haventZoomed, haventReloaded, clickPowerUp;
    Ref<Player::PlayerController> pc;
    Ref<SceneNode> blackUnderlay;
    /// Set from a hint's showing to its tap, so that only that tap resumes the world.
    bool isHintShown = false;
    /// How far the mouse has gone, in pixels, while the hint on screen was up.
    float mouseTravel = 0;
    Vec3 startLook;
};
