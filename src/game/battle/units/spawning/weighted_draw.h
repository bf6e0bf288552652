#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The index of the first weight whose running sum reaches a draw from 0 to the total; none without weights.
std::optional<size_t> DrawIndexByWeight(const std::vector<int32_t>& weights);

template <class T>
T DrawByWeight(const std::vector<T>& choices, const std::vector<int32_t>& weights, T fallback = {}) {
    const std::optional<size_t> index = DrawIndexByWeight(weights);
    return index ? choices.at(*index) : fallback;
}
