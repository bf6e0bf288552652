#pragma once

#include "engine/data/type.h"

/// What the player has claimed of the season pass.
struct WarpassUserData {
    DECLARE_RECORD(WarpassUserData);

    int32_t WarpassLevel = 1;
    std::vector<int32_t> progressDatas;
};
