#pragma once

#include "game/core/singleton.h"

/// The parent of the difficulty graphs' panels, which it shows while the common settings ask for them.
class GraphToggler : public AutoCleanupSingleton<GraphToggler> {
    DECLARE_TYPE(GraphToggler, AutoCleanupSingleton<GraphToggler>);

public:
    void UpdateSettings();

private:
    void OnCreate() override;
    void OnStart() override { UpdateSettings(); }
};
