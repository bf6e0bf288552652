#pragma once

#include "engine/scene/component.h"

class Text;

/// Shows how many enemies of each kind a level has, or a flag when it has none.
class EnemyDisplay : public Component {
    DECLARE_TYPE(EnemyDisplay, Component);

public:
    void UpdateEnemyCount(int32_t infantry, int32_t tank, int32_t truck);

private:
    /// Each lies in a node that also carries its icon.
    Ref<Text> InfantryUI, TankUI, TruckUI;
    Ref<SceneNode> FlagUI;
};
