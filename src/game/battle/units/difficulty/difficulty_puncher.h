#pragma once

#include "game/core/logged_behaviour.h"

namespace DynamicDifficulty {

/// Calls the mortar down on an enemy who is far ahead of the plan.
class DifficultyPuncher : public LoggedBehaviour {
    DECLARE_TYPE(DifficultyPuncher, LoggedBehaviour);

public:
    /// As content gives it, with its timer at 0, it has yet to run out.
    struct Cooldown {
        DECLARE_RECORD(Cooldown);

        bool IsReady() const { return cooldown <= timer; }
        void Step(float deltaTime) { timer += IsReady() ? 0 : deltaTime; }
        void EnterCooldown() { timer = 0; }

        float cooldown = 0;
        float timer = 0;
    };

    void PunchEnemies();

private:
    void OnFrame() override;

    Cooldown startActivateDelay;
    bool useMortarPunch = true;
    Cooldown mortarPunchCooldown;
};

}  // namespace DynamicDifficulty
