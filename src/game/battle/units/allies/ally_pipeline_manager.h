#pragma once

#include "game/core/singleton.h"

/// The kinds of ally in the order in which a battle summons them.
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
