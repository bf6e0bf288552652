/*
 * Writes the three counts and hides the kinds that have none, showing the flag only when all three
 * are zero.
 */
#include "game/ui/map/enemy_display.h"

#include "engine/ui/text.h"

DEFINE_TYPE(EnemyDisplay) {
    FIELD(InfantryUI).Required();
    FIELD(TankUI).Required();
    FIELD(TruckUI).Required();
    FIELD(FlagUI).Required();
}

void EnemyDisplay::UpdateEnemyCount(int32_t infantry, int32_t tank, int32_t truck) {
    for (const auto& [label, count] : {std::pair(InfantryUI, infantry), {TankUI, tank}, {TruckUI, truck}}) {
        label->text = std::to_string(count);
        // Switching the parent takes the icon away together with the number.
        label->Node()->Parent()->SetActive(count != 0);
    }
    FlagUI->SetActive(infantry == 0 && tank == 0 && truck == 0);
}
