/*
 * Gives the game's states their shared clock and countdown, and passes a change of state to the
 * game manager.
 */
#include "game/core/states/gameplay_state.h"

#include "game/core/game_manager.h"
#include "game/economy/lives/lives_manager.h"

namespace States {

DEFINE_TYPE(GameplayState) {
    FIELD(modalPanel);
    FIELD(elapseTimeInt).RunTime();
    OPERATION(Segue);
}

void GameplayState::Activate() { Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->notifyAll(); }

void GameplayState::Segue(Ref<GameplayState> nextState) { Managers::GameManager::Instance()->SetState(nextState); }

void GameplayState::ElapseTime() {
    elapseTime += Time::Delta();
    elapseTimeInt = CeilToInt(elapseTime);
}

void GameplayState::TimedSegue(const std::function<void()>& toCall) {
    elapseTime -= Time::Delta();
    const int32_t seconds = CeilToInt(elapseTime);
    UpdateTimeUI(seconds);
    // With 0.01 left the display still shows 1; from 0 down to just above -1 it rounds to 0, so
    // `toCall` can run in many frames unless it leaves the state.
    if (seconds == 0) toCall();
}

void GameplayState::UpdateTimeUI(int32_t seconds) {
    // Panels that cannot show a countdown are skipped.
    if (const auto displayer = modalPanel.As<ICountdownDisplayer>()) displayer->DisplayCountdown(seconds);
}

}  // namespace States
