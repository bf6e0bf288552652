/*
 * Draws an index with a chance in proportion to its weight, by walking the running sum up to one
 * random number.
 */
#include "game/battle/units/spawning/weighted_draw.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"

std::optional<size_t> DrawIndexByWeight(const std::vector<int32_t>& weights) {
    const float draw = Random::Range(0.0f, static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0)));
    int32_t sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        // With weights 1 and 3, a draw of 0.5 stops at index 0 and a draw of 2.5 at index 1.
        if (static_cast<float>(sum) >= draw) return index;
    }
    Log::Info("Chance Error");
    return std::nullopt;
}
