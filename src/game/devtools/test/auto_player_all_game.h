#pragma once

#include "game/devtools/test/auto_player_engagement.h"

namespace Player {

/// Plays the campaign by itself, for the developers: ten battles one after another from the main menu, each won once it
/// has seen shooting, an empty magazine and a kill. It outlives the scenes.
class AutoPlayerAllGame : public AutoPlayerEngagement {
    DECLARE_TYPE(AutoPlayerAllGame, AutoPlayerEngagement);

public:
    /// Starts the campaign form from the running menu; nothing while one is running.
    static void PlayTheCampaign();

    void StartBattle();
    void SetupBattle();
    void GoToMainMenu();
    void ResetInGameValues();
    void ObservedEnemyDied() override;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine GameLoop();
    bool HasPlayerController() const override { return static_cast<bool>(_pc); }
    Vec3 Origin() const override;
    Vec3 AimOffset() const override { return helpVector; }
    float OnTargetThreshold() const override { return 6; }
    /// The flags for the battle's end.
    void Observe();

    Vec3 helpVector{0, 1, 0};
    int32_t pass = 0;
};

}  // namespace Player
