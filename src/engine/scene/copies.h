#pragma once

#include "engine/base/vector.h"
#include "engine/data/parameters.h"

/// One of the copies that `repeat`, `scatter` or `each` asks for.
struct NodeCopy {
    /// `index`, `number`, `count`, and what `each` gives.
    Value parameters;
    Vec3 offset;
    Vec3 turn;
    float scale = 1;

    /// Moves, turns and scales an expanded node.
    void Place(Value& node) const;
};

bool IsCopyKey(std::string_view key);
/// None when the node is written only once.
std::optional<std::vector<NodeCopy>> CopiesOf(const Value& node, const Parameters& parameters);
