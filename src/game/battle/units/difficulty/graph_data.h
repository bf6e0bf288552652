#pragma once

#include "engine/data/asset.h"

/// The planned course of a battle: a head count for each step.
class GraphData : public Asset {
    DECLARE_TYPE(GraphData, Asset);

public:
    std::vector<int32_t> datas;
};
