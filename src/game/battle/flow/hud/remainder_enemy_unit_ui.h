#pragma once

#include "engine/scene/component.h"

class Text;

/// Counts the enemy's tanks and trucks that are still to be destroyed.
class RemainderEnemyUnitUI : public Component {
    DECLARE_TYPE(RemainderEnemyUnitUI, Component);

public:
    /// The goal panel shows the infantry.
    void UpdateRemainderEnemy(int32_t infantry, int32_t tank, int32_t truck);

private:
    bool isEnabled = true;
    Ref<Text> RemainderTankUI;
    Ref<Text> RemainderTruckUI;
};
