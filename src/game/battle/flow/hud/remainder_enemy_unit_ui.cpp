/*
 * Writes the remaining tanks and trucks into their counters, and hides a counter when its number
 * is zero.
 */
#include "game/battle/flow/hud/remainder_enemy_unit_ui.h"

#include "engine/ui/text.h"

DEFINE_TYPE(RemainderEnemyUnitUI) {
    FIELD(isEnabled);
    FIELD(RemainderTankUI).Required();
    FIELD(RemainderTruckUI).Required();
}

void RemainderEnemyUnitUI::UpdateRemainderEnemy(int32_t /*infantry*/, int32_t tank, int32_t truck) {
    if (!isEnabled) return;
    for (const auto& [counter, count] : {std::pair{RemainderTankUI, tank}, std::pair{RemainderTruckUI, truck}}) {
        counter->SetText(std::to_string(count));
        // The parent is switched, so whatever else it holds disappears with the number and returns
        // with it.
        counter->Node()->Parent()->SetActive(count != 0);
    }
}
