#pragma once

#include "game/core/singleton.h"

/// The order in which the kinds of ally are summoned.
class AllyPipelineManager : public ScriptableSingleton<AllyPipelineManager> {
    DECLARE_TYPE(AllyPipelineManager, ScriptableSingleton<AllyPipelineManager>);

public:
    struct AllyPack {
        DECLARE_RECORD(AllyPack);

        Template allyTemplate;
        int32_t amount = 0;
    };

    std::vector<AllyPack> allyPacks;
};
