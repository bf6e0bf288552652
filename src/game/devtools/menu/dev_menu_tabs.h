#pragma once

#include "game/devtools/menu/dev_menu_tab.h"

/// Aiming and aim assist.
class ControlsTab : public DevMenuTab {
    DECLARE_TYPE(ControlsTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};

/// How troops choose their regions and move, and the dynamic difficulty.
class SoldiersTab : public DevMenuTab {
    DECLARE_TYPE(SoldiersTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};

/// The boosters' damage and reach.
class BoostersTab : public DevMenuTab {
    DECLARE_TYPE(BoostersTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};

/// The bomb power-ups' damage and reach.
class PowerupsTab : public DevMenuTab {
    DECLARE_TYPE(PowerupsTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};

/// The battlefield mortar's timing, reach and kills.
class EnvironmentTab : public DevMenuTab {
    DECLARE_TYPE(EnvironmentTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};

/// What a battle starts with: ammunition and bombs.
class InventoryTab : public DevMenuTab {
    DECLARE_TYPE(InventoryTab, DevMenuTab);

    std::vector<Setting> Settings() override;
};
