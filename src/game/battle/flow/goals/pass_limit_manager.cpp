/*
 * Counts passes down from passLimit and reports the loss when the count reaches 0, keeping the
 * panel and the onPassesLeft listeners up to date.
 */
#include "game/battle/flow/goals/pass_limit_manager.h"

#include "game/battle/flow/goals/goal_display.h"
#include "game/battle/flow/level_manager.h"

namespace ExtraManagers {

DEFINE_TYPE(PassLimitManager) {
    FIELD(passLimit);
    FIELD(onPassesLeft);
    FIELD(CurPassCount).RunTime();
    OPERATION(PassHappened);
}

void PassLimitManager::OnStart() {
    CurPassCount = passLimit;
    ShowPassesLeft();
}

void PassLimitManager::PassHappened() {
    // With a limit of 2 the calls give 1, then 0 and the loss; later ones go below 0 and change
    // nothing shown.
    if (--CurPassCount == 0) Managers::LevelManager::Instance()->OnEnemyInvaded();
    if (CurPassCount >= 0) ShowPassesLeft();
}

void PassLimitManager::ShowPassesLeft() {
    UI::GoalDisplay::Instance()->SetPassLimitText(std::to_string(CurPassCount));
    onPassesLeft.Raise(CurPassCount);
}

}  // namespace ExtraManagers
