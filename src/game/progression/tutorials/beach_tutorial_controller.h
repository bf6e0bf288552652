#pragma once

#include "game/core/singleton.h"

class WaterCarrierController;

/// Runs the opening battle on the beach.
class BeachTutorialController : public AutoCleanupSingleton<BeachTutorialController> {
    DECLARE_TYPE(BeachTutorialController, AutoCleanupSingleton<BeachTutorialController>);

public:
    /// The boats add themselves.
    std::vector<Ref<WaterCarrierController>> carriers;
};
