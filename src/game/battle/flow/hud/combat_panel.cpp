#include "game/battle/flow/hud/combat_panel.h"

namespace UI {

DEFINE_TYPE(CombatPanel) {
    FIELD(weaponUi);
    FIELD(powerUpUi);
    FIELD(PausePanel);
    FIELD(canBePaused);
    OPERATION(ActivePauseButton);
}

void CombatPanel::OnCreate() {
    if (!ClaimInstance()) Destroy();
}

void CombatPanel::ActivePauseButton() {
    if (!canBePaused || !PausePanel) return;
    PausePanel->SetActive(true);
    Time::SetScale(0);
}

}  // namespace UI
